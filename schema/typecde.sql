-- typecde.mdb: the standard-order lines of the customers (sibling commercial program).
-- fac_no holds the customer code; fac_datf the date of the last order, fac_dat its key.
CREATE TABLE strtyplig (
  fac_no VARCHAR(6) COLLATE NOCASE,
  fac_lg VARCHAR(3) COLLATE NOCASE,
  fac_art VARCHAR(13) COLLATE NOCASE,
  fac_cok VARCHAR(3) COLLATE NOCASE,
  fac_lib VARCHAR(30) COLLATE NOCASE,
  fac_pv REAL,
  fac_datf VARCHAR(10) COLLATE NOCASE,
  fac_dat VARCHAR(8) COLLATE NOCASE
);
CREATE INDEX idx_strtyplig ON strtyplig (fac_no);
