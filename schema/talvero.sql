-- talvero.mdb: the commercial database (settings, customers, suppliers, parameter tables),
-- shared with the sibling commercial program.
--
-- Stored names keep the case in which the system stores them: the upgrade tools and the
-- company load test some names exactly (SPE_ANA6, DATE_DEB, DATE_DEB_TRI, FOU_EXP, REF_STK ...).

-- Company settings: the first row is the company.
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
  DATE_DEB VARCHAR(10) COLLATE NOCASE,
  DATE_DEB_TRI VARCHAR(8) COLLATE NOCASE,
  DATE_FIN VARCHAR(10) COLLATE NOCASE,
  DATE_FIN_TRI VARCHAR(8) COLLATE NOCASE
);
-- A neutral row: no axis in use, no period bounds (Null: the period is open on both sides).
INSERT INTO strspecif (spe_nom, spe_cod, spe_dat, spe_ana1, spe_ana2, spe_ana3, spe_ana4, spe_ana5)
  VALUES ('DOSSIER DE REFERENCE', 'ST', '20260101', '', '', '', '', '');

-- Customers. clt_cpt is "411" followed by the code.
CREATE TABLE strclient (
  clt_cod VARCHAR(6) COLLATE NOCASE,
  clt_int VARCHAR(5) COLLATE NOCASE,
  clt_nom VARCHAR(30) COLLATE NOCASE,
  clt_resp VARCHAR(30) COLLATE NOCASE,
  clt_nic VARCHAR(20) COLLATE NOCASE,
  clt_exp VARCHAR(1) COLLATE NOCASE,
  clt_cpt VARCHAR(9) COLLATE NOCASE,
  clt_datcre VARCHAR(8) COLLATE NOCASE,
  clt_ad1 VARCHAR(25) COLLATE NOCASE,
  clt_ad2 VARCHAR(25) COLLATE NOCASE,
  clt_ad3 VARCHAR(25) COLLATE NOCASE,
  clt_cp VARCHAR(5) COLLATE NOCASE,
  clt_vil VARCHAR(25) COLLATE NOCASE,
  clt_adf1 VARCHAR(25) COLLATE NOCASE,
  clt_adf2 VARCHAR(25) COLLATE NOCASE,
  clt_adf3 VARCHAR(25) COLLATE NOCASE,
  clt_cpf VARCHAR(5) COLLATE NOCASE,
  clt_vilf VARCHAR(25) COLLATE NOCASE,
  clt_adl1 VARCHAR(25) COLLATE NOCASE,
  clt_adl2 VARCHAR(25) COLLATE NOCASE,
  clt_adl3 VARCHAR(25) COLLATE NOCASE,
  clt_adl4 VARCHAR(30) COLLATE NOCASE,
  clt_cpl VARCHAR(5) COLLATE NOCASE,
  clt_vill VARCHAR(25) COLLATE NOCASE,
  clt_tel VARCHAR(15) COLLATE NOCASE,
  clt_fax VARCHAR(15) COLLATE NOCASE,
  clt_tel2 VARCHAR(15) COLLATE NOCASE,
  clt_fax2 VARCHAR(15) COLLATE NOCASE,
  clt_mail VARCHAR(50) COLLATE NOCASE,
  clt_bque VARCHAR(5) COLLATE NOCASE,
  clt_guic VARCHAR(5) COLLATE NOCASE,
  clt_ncpt VARCHAR(11) COLLATE NOCASE,
  clt_rib VARCHAR(2) COLLATE NOCASE,
  clt_dom VARCHAR(25) COLLATE NOCASE,
  clt_rglt VARCHAR(2) COLLATE NOCASE,
  clt_trt VARCHAR(1) COLLATE NOCASE,
  clt_enc REAL,
  clt_d4 VARCHAR(1) COLLATE NOCASE,
  clt_cdf VARCHAR(3) COLLATE NOCASE,
  clt_cdsf VARCHAR(3) COLLATE NOCASE,
  clt_rep VARCHAR(2) COLLATE NOCASE,
  clt_comm VARCHAR(10) COLLATE NOCASE,
  clt_tar VARCHAR(2) COLLATE NOCASE,
  clt_rem REAL,
  clt_crem VARCHAR(1) COLLATE NOCASE,
  clt_rempa VARCHAR(2) COLLATE NOCASE,
  clt_concess VARCHAR(9) COLLATE NOCASE,
  clt_tour1 VARCHAR(10) COLLATE NOCASE,
  clt_pf1 VARCHAR(1) COLLATE NOCASE,
  clt_pf2 VARCHAR(1) COLLATE NOCASE,
  clt_pf3 VARCHAR(1) COLLATE NOCASE,
  clt_bl VARCHAR(1) COLLATE NOCASE,
  clt_edtr VARCHAR(1) COLLATE NOCASE,
  clt_rbl VARCHAR(1) COLLATE NOCASE,
  clt_ffac VARCHAR(1) COLLATE NOCASE,
  clt_exem VARCHAR(2) COLLATE NOCASE,
  clt_edt VARCHAR(1) COLLATE NOCASE,
  clt_edt_rem VARCHAR(1) COLLATE NOCASE,
  clt_edt_rel VARCHAR(2) COLLATE NOCASE,
  clt_csg VARCHAR(1) COLLATE NOCASE,
  clt_consig REAL,
  clt_deconsig REAL,
  clt_tsp VARCHAR(1) COLLATE NOCASE,
  clt_gra VARCHAR(1) COLLATE NOCASE,
  clt_histo VARCHAR(1) COLLATE NOCASE,
  clt_chemin VARCHAR(15) COLLATE NOCASE,
  clt_dat_rel VARCHAR(10) COLLATE NOCASE,
  clt_mon_rel REAL,
  clt_memo TEXT COLLATE NOCASE
);
CREATE INDEX idx_strclient_cod ON strclient (clt_cod);
CREATE INDEX idx_strclient_nom ON strclient (clt_nom);

-- Suppliers. The account is "401" followed by the code. FOU_EXP keeps the upper-case
-- name under which the supplier window creates it, so that its presence test finds it.
CREATE TABLE strfournis (
  fou_cod VARCHAR(6) COLLATE NOCASE,
  fou_nom VARCHAR(30) COLLATE NOCASE,
  fou_resp VARCHAR(30) COLLATE NOCASE,
  fou_ad1 VARCHAR(25) COLLATE NOCASE,
  fou_ad2 VARCHAR(25) COLLATE NOCASE,
  fou_ad3 VARCHAR(25) COLLATE NOCASE,
  fou_cp VARCHAR(25) COLLATE NOCASE,
  fou_vil VARCHAR(25) COLLATE NOCASE,
  fou_fax VARCHAR(15) COLLATE NOCASE,
  fou_tel VARCHAR(15) COLLATE NOCASE,
  fou_fax2 VARCHAR(15) COLLATE NOCASE,
  fou_tel2 VARCHAR(15) COLLATE NOCASE,
  fou_mail VARCHAR(50) COLLATE NOCASE,
  fou_clt VARCHAR(6) COLLATE NOCASE,
  fou_memo TEXT COLLATE NOCASE,
  fou_port VARCHAR(20) COLLATE NOCASE,
  fou_reglt VARCHAR(50) COLLATE NOCASE,
  fou_chemin VARCHAR(15) COLLATE NOCASE,
  FOU_EXP VARCHAR(1) COLLATE NOCASE
);
CREATE INDEX idx_strfournis_cod ON strfournis (fou_cod);
CREATE INDEX idx_strfournis_nom ON strfournis (fou_nom);

-- Parameter tables of the commercial database (table numbers of the parameter window).
-- 01 customer families
CREATE TABLE strparcfm (
  fam_clt VARCHAR(3) COLLATE NOCASE,
  fam_lib VARCHAR(30) COLLATE NOCASE
);
-- 02 customer sub-families (sectors)
CREATE TABLE strparcsf (
  sfam_clt VARCHAR(3) COLLATE NOCASE,
  sfam_lib VARCHAR(30) COLLATE NOCASE
);
-- 03 article families
CREATE TABLE strparafm (
  num_fam VARCHAR(3) COLLATE NOCASE,
  nom_fam VARCHAR(30) COLLATE NOCASE
);
-- 04 article sub-families (brands)
CREATE TABLE strparasf (
  num_sfam VARCHAR(3) COLLATE NOCASE,
  nom_sfam VARCHAR(30) COLLATE NOCASE
);
-- 05 article sub-sub-families with their retrocession rule
CREATE TABLE strparassf (
  num_ssfam VARCHAR(3) COLLATE NOCASE,
  nom_ssfam VARCHAR(30) COLLATE NOCASE,
  retro_typ VARCHAR(1) COLLATE NOCASE,
  retro_col REAL,
  retro_litre REAL
);
-- 05 commercials
CREATE TABLE strparcomm (
  comm_cod VARCHAR(10) COLLATE NOCASE,
  comm_nom VARCHAR(30) COLLATE NOCASE
);
-- 06 representatives
CREATE TABLE strparrep (
  rep_cod VARCHAR(2) COLLATE NOCASE,
  rep_nom VARCHAR(30) COLLATE NOCASE
);
-- 07 carriers
CREATE TABLE strpartrs (
  trs_cod VARCHAR(3) COLLATE NOCASE,
  trs_nom VARCHAR(30) COLLATE NOCASE
);
-- 08 payment modes: a end of month flag, b delay code, c day of the month
CREATE TABLE strparrgt (
  cde_rglt VARCHAR(2) COLLATE NOCASE,
  lib_rglt VARCHAR(30) COLLATE NOCASE,
  a INTEGER,
  b INTEGER,
  c INTEGER
);
-- 09 invoicing parameters
CREATE TABLE strparfac (
  par1_cde VARCHAR(3) COLLATE NOCASE,
  par1_lib VARCHAR(30) COLLATE NOCASE,
  par1_cpt VARCHAR(9) COLLATE NOCASE,
  par1_max REAL,
  par1_tx REAL
);
-- 10 special prices per customer and article
CREATE TABLE strtarspe (
  tar_clt VARCHAR(6) COLLATE NOCASE,
  tar_nom VARCHAR(30) COLLATE NOCASE,
  tar_ref VARCHAR(13) COLLATE NOCASE,
  tar_col VARCHAR(3) COLLATE NOCASE,
  tar_lib VARCHAR(30) COLLATE NOCASE,
  tar_pvt REAL
);
CREATE INDEX idx_strtarspe ON strtarspe (tar_clt, tar_ref, tar_col);
-- 11 invoicing units
CREATE TABLE strparuni (
  uni_cod VARCHAR(1) COLLATE NOCASE,
  uni_nom VARCHAR(8) COLLATE NOCASE
);
-- 12 cross discounts by customer class and article class
CREATE TABLE strparrem (
  rem_clt VARCHAR(1) COLLATE NOCASE,
  rem_art VARCHAR(3) COLLATE NOCASE,
  rem_rem REAL,
  rem_lib VARCHAR(20) COLLATE NOCASE
);
-- 13 cross discounts on car parts
CREATE TABLE strparrempa (
  rempa_clt VARCHAR(2) COLLATE NOCASE,
  rempa_art VARCHAR(3) COLLATE NOCASE,
  rempa_rem REAL,
  rempa_lib VARCHAR(30) COLLATE NOCASE
);
-- 14 car-part types
CREATE TABLE strpartype (
  num_type VARCHAR(3) COLLATE NOCASE,
  nom_type VARCHAR(30) COLLATE NOCASE
);
-- 15 dealer types
CREATE TABLE strtypconc (
  typ_code VARCHAR(3) COLLATE NOCASE,
  typ_type VARCHAR(10) COLLATE NOCASE,
  typ_lib VARCHAR(30) COLLATE NOCASE
);
-- 16 dealer catalogue
CREATE TABLE strcleconc (
  cle_ref VARCHAR(13) COLLATE NOCASE,
  cle_code VARCHAR(9) COLLATE NOCASE,
  cle_lib VARCHAR(30) COLLATE NOCASE
);
-- 17 currencies
CREATE TABLE strmonnaie (
  mon_cle VARCHAR(3) COLLATE NOCASE,
  mon_lib VARCHAR(20) COLLATE NOCASE,
  mon_euro INTEGER
);
-- Dealers: read only, "000000000" is reserved for no dealer.
CREATE TABLE strconcess (
  con_cod VARCHAR(9) COLLATE NOCASE,
  con_nom VARCHAR(30) COLLATE NOCASE,
  con_cp VARCHAR(5) COLLATE NOCASE,
  con_vil VARCHAR(25) COLLATE NOCASE
);

-- Articles of the sibling commercial program, read by the special prices. The stock and
-- inventory fields keep the case in which the article upgrade creates them.
CREATE TABLE strarticle (
  ref_art VARCHAR(13) COLLATE NOCASE,
  col_art VARCHAR(3) COLLATE NOCASE,
  lib_art VARCHAR(30) COLLATE NOCASE,
  ta1_eur REAL,
  fam_art VARCHAR(3) COLLATE NOCASE,
  sfam_art VARCHAR(3) COLLATE NOCASE,
  REF_STK VARCHAR(13) COLLATE NOCASE,
  COL_STK VARCHAR(3) COLLATE NOCASE,
  ART_STK VARCHAR(1) COLLATE NOCASE,
  inv_art VARCHAR(8) COLLATE NOCASE,
  img_art VARCHAR(20) COLLATE NOCASE,
  STK_GES VARCHAR(1) COLLATE NOCASE
);
CREATE INDEX idx_strarticle ON strarticle (ref_art, col_art);
