-- compta.mdb: the ledger of the open period.
CREATE TABLE strecrit (
  mvt_num VARCHAR(2) COLLATE NOCASE,
  mvt_pie INTEGER,
  mvt_mvt INTEGER,
  mvt_lib VARCHAR(50) COLLATE NOCASE,
  mvt_licp VARCHAR(50) COLLATE NOCASE,
  mvt_cpt VARCHAR(9) COLLATE NOCASE,
  mvt_mon REAL,
  mvt_cod VARCHAR(1) COLLATE NOCASE,
  mvt_let VARCHAR(1) COLLATE NOCASE,
  mvt_rel1 VARCHAR(1) COLLATE NOCASE,
  mvt_rel2 VARCHAR(1) COLLATE NOCASE,
  dte_mvt VARCHAR(10) COLLATE NOCASE,
  dech_mvt VARCHAR(10) COLLATE NOCASE,
  tri_mvt VARCHAR(8) COLLATE NOCASE,
  mvt_glv VARCHAR(20) COLLATE NOCASE,
  mvt_d VARCHAR(20) COLLATE NOCASE,
  mvt_c VARCHAR(20) COLLATE NOCASE,
  mvt_bqe VARCHAR(10) COLLATE NOCASE,
  tri_bqe VARCHAR(8) COLLATE NOCASE,
  mvt_ana1 VARCHAR(9) COLLATE NOCASE,
  mvt_ana2 VARCHAR(9) COLLATE NOCASE,
  mvt_ana3 VARCHAR(9) COLLATE NOCASE,
  mvt_ana4 VARCHAR(9) COLLATE NOCASE,
  mvt_ana5 VARCHAR(9) COLLATE NOCASE,
  MVT_ANA6 VARCHAR(10) COLLATE NOCASE,
  TRI_ANA VARCHAR(10) COLLATE NOCASE,
  TRI_ANA1 VARCHAR(9) COLLATE NOCASE,
  TRI_ANA2 VARCHAR(9) COLLATE NOCASE,
  TRI_ANA3 VARCHAR(9) COLLATE NOCASE,
  TRI_ANA4 VARCHAR(9) COLLATE NOCASE,
  TRI_ANA5 VARCHAR(9) COLLATE NOCASE,
  TRI_ANA6 VARCHAR(10) COLLATE NOCASE,
  MVT_fac VARCHAR(6) COLLATE NOCASE,
  mvt_tri VARCHAR(3) COLLATE NOCASE
);
CREATE INDEX idx_strecrit_piece ON strecrit (mvt_num, tri_mvt, mvt_pie, mvt_mvt);
CREATE INDEX idx_strecrit_cpt ON strecrit (mvt_cpt, tri_mvt);

CREATE TABLE strplan (
  cpt_aff VARCHAR(9) COLLATE NOCASE,
  cpt_lib VARCHAR(50) COLLATE NOCASE,
  cpt_edt VARCHAR(1) COLLATE NOCASE
);
CREATE INDEX idx_strplan_cpt ON strplan (cpt_aff);

CREATE TABLE strparjrx (
  jrx_num VARCHAR(2) COLLATE NOCASE,
  jrx_lib VARCHAR(30) COLLATE NOCASE,
  jrx_typ VARCHAR(1) COLLATE NOCASE,
  jrx_aff VARCHAR(9) COLLATE NOCASE,
  jrx_sect VARCHAR(5) COLLATE NOCASE
);
CREATE INDEX idx_strparjrx_num ON strparjrx (jrx_num);

-- Work tables with the layout of the entry line: strtri stages a copy of entries (income
-- statement, journal-file imports, FEC file), strwks holds one row per account of the
-- income statement. The sixth-axis fields (and MVT_ANA5 of strwks) keep the upper-case
-- names and the width under which the ana6 upgrade creates them, so its tests find them.
CREATE TABLE strtri (
  mvt_num VARCHAR(2) COLLATE NOCASE,
  mvt_pie INTEGER,
  mvt_mvt INTEGER,
  mvt_lib VARCHAR(50) COLLATE NOCASE,
  mvt_licp VARCHAR(50) COLLATE NOCASE,
  mvt_cpt VARCHAR(9) COLLATE NOCASE,
  mvt_mon REAL,
  mvt_cod VARCHAR(1) COLLATE NOCASE,
  mvt_let VARCHAR(1) COLLATE NOCASE,
  mvt_rel1 VARCHAR(1) COLLATE NOCASE,
  mvt_rel2 VARCHAR(1) COLLATE NOCASE,
  dte_mvt VARCHAR(10) COLLATE NOCASE,
  dech_mvt VARCHAR(10) COLLATE NOCASE,
  tri_mvt VARCHAR(8) COLLATE NOCASE,
  mvt_glv VARCHAR(20) COLLATE NOCASE,
  mvt_d VARCHAR(20) COLLATE NOCASE,
  mvt_c VARCHAR(20) COLLATE NOCASE,
  mvt_bqe VARCHAR(10) COLLATE NOCASE,
  tri_bqe VARCHAR(8) COLLATE NOCASE,
  mvt_ana1 VARCHAR(9) COLLATE NOCASE,
  mvt_ana2 VARCHAR(9) COLLATE NOCASE,
  mvt_ana3 VARCHAR(9) COLLATE NOCASE,
  mvt_ana4 VARCHAR(9) COLLATE NOCASE,
  mvt_ana5 VARCHAR(9) COLLATE NOCASE,
  MVT_ANA6 VARCHAR(10) COLLATE NOCASE,
  tri_ana VARCHAR(60) COLLATE NOCASE,
  tri_ana1 VARCHAR(9) COLLATE NOCASE,
  tri_ana2 VARCHAR(9) COLLATE NOCASE,
  tri_ana3 VARCHAR(9) COLLATE NOCASE,
  tri_ana4 VARCHAR(9) COLLATE NOCASE,
  tri_ana5 VARCHAR(9) COLLATE NOCASE,
  tri_ana6 VARCHAR(9) COLLATE NOCASE,
  mvt_fac VARCHAR(20) COLLATE NOCASE,
  mvt_tri VARCHAR(3) COLLATE NOCASE
);

CREATE TABLE strwks (
  mvt_num VARCHAR(2) COLLATE NOCASE,
  mvt_pie INTEGER,
  mvt_mvt INTEGER,
  mvt_lib VARCHAR(50) COLLATE NOCASE,
  mvt_licp VARCHAR(50) COLLATE NOCASE,
  mvt_cpt VARCHAR(9) COLLATE NOCASE,
  mvt_mon REAL,
  mvt_cod VARCHAR(1) COLLATE NOCASE,
  mvt_let VARCHAR(1) COLLATE NOCASE,
  mvt_rel1 VARCHAR(1) COLLATE NOCASE,
  mvt_rel2 VARCHAR(1) COLLATE NOCASE,
  dte_mvt VARCHAR(10) COLLATE NOCASE,
  dech_mvt VARCHAR(10) COLLATE NOCASE,
  tri_mvt VARCHAR(8) COLLATE NOCASE,
  mvt_glv VARCHAR(20) COLLATE NOCASE,
  mvt_d VARCHAR(20) COLLATE NOCASE,
  mvt_c VARCHAR(20) COLLATE NOCASE,
  mvt_bqe VARCHAR(10) COLLATE NOCASE,
  tri_bqe VARCHAR(8) COLLATE NOCASE,
  mvt_ana1 VARCHAR(9) COLLATE NOCASE,
  mvt_ana2 VARCHAR(9) COLLATE NOCASE,
  mvt_ana3 VARCHAR(9) COLLATE NOCASE,
  mvt_ana4 VARCHAR(9) COLLATE NOCASE,
  MVT_ANA5 VARCHAR(10) COLLATE NOCASE,
  MVT_ANA6 VARCHAR(10) COLLATE NOCASE,
  tri_ana VARCHAR(60) COLLATE NOCASE,
  tri_ana1 VARCHAR(9) COLLATE NOCASE,
  tri_ana2 VARCHAR(9) COLLATE NOCASE,
  tri_ana3 VARCHAR(9) COLLATE NOCASE,
  tri_ana4 VARCHAR(9) COLLATE NOCASE,
  tri_ana5 VARCHAR(9) COLLATE NOCASE,
  tri_ana6 VARCHAR(9) COLLATE NOCASE,
  mvt_fac VARCHAR(20) COLLATE NOCASE,
  mvt_tri VARCHAR(3) COLLATE NOCASE
);

-- Statement balances of the bank pointing: one row per treasury account, emptied and
-- refilled by the pointing windows.
CREATE TABLE strrapp (
  mvt_cpt VARCHAR(9) COLLATE NOCASE,
  mvt_lib VARCHAR(50) COLLATE NOCASE,
  mvt_sol1 REAL,
  mvt_cod1 VARCHAR(1) COLLATE NOCASE,
  mvt_sol2 REAL,
  mvt_cod2 VARCHAR(1) COLLATE NOCASE,
  mvt_sol3 REAL,
  mvt_cod3 VARCHAR(1) COLLATE NOCASE
);

CREATE TABLE stranalytique (
  ana_typ VARCHAR(1) COLLATE NOCASE,
  ana_code VARCHAR(9) COLLATE NOCASE,
  ana_lib VARCHAR(30) COLLATE NOCASE
);
CREATE INDEX idx_stranalytique ON stranalytique (ana_typ, ana_code);
