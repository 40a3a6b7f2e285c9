-- negoce.mdb: the invoices of the trading database, whose commission rate and amount
-- the customer window rewrites.
CREATE TABLE strfacture (
  fac_no VARCHAR(6) COLLATE NOCASE,
  fac_cod_clt VARCHAR(6) COLLATE NOCASE,
  fac_taux REAL,
  fac_mon_comm REAL,
  fac_comm REAL
);
CREATE INDEX idx_strfacture_clt ON strfacture (fac_cod_clt);
