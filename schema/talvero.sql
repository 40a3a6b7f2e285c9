-- talvero.mdb: the commercial database (settings, customers, suppliers, parameter tables).
CREATE TABLE strspecif (
  spe_nom VARCHAR(50) COLLATE NOCASE,
  spe_cod VARCHAR(2) COLLATE NOCASE,
  spe_dat VARCHAR(8) COLLATE NOCASE,
  spe_ana1 VARCHAR(30) COLLATE NOCASE,
  spe_ana2 VARCHAR(30) COLLATE NOCASE,
  spe_ana3 VARCHAR(30) COLLATE NOCASE,
  spe_ana4 VARCHAR(30) COLLATE NOCASE,
  spe_ana5 VARCHAR(30) COLLATE NOCASE,
  SPE_ANA6 VARCHAR(30) COLLATE NOCASE,
  date_deb VARCHAR(10) COLLATE NOCASE,
  DATE_DEB_TRI VARCHAR(8) COLLATE NOCASE,
  date_fin VARCHAR(10) COLLATE NOCASE,
  date_fin_tri VARCHAR(8) COLLATE NOCASE
);
INSERT INTO strspecif (spe_nom, spe_cod, spe_dat, spe_ana1, spe_ana2, spe_ana3, spe_ana4, spe_ana5)
  VALUES ('DOSSIER DE REFERENCE', 'ST', '20260101', '', '', '', '', '');
