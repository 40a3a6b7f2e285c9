-- devis.mdb: the quotations of the sibling commercial program.
-- Document lines of the sibling commercial program: fac_cde customer code, fac_no
-- document number, fac_lg line number ("000" the document's own header line), the
-- customer family and sub-family copied onto each line. The stock fields keep the
-- upper-case names under which the document-line upgrade creates them.
CREATE TABLE strfaclig (
  fac_cde VARCHAR(6) COLLATE NOCASE,
  fac_no VARCHAR(6) COLLATE NOCASE,
  fac_lg VARCHAR(3) COLLATE NOCASE,
  fac_art VARCHAR(13) COLLATE NOCASE,
  fac_cok VARCHAR(3) COLLATE NOCASE,
  fac_lib VARCHAR(30) COLLATE NOCASE,
  fac_qtel REAL,
  fac_remx REAL,
  fac_pv REAL,
  fac_ht REAL,
  fac_imm VARCHAR(15) COLLATE NOCASE,
  fac_cfm VARCHAR(3) COLLATE NOCASE,
  fac_csf VARCHAR(3) COLLATE NOCASE,
  FAC_REFSTK VARCHAR(13) COLLATE NOCASE,
  FAC_COLSTK VARCHAR(13) COLLATE NOCASE
);
CREATE INDEX idx_strfaclig_cde ON strfaclig (fac_cde, fac_no, fac_lg);
