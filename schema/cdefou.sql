-- cdefou.mdb: the supplier orders of the sibling commercial program.
CREATE TABLE strfacent (
  fac_no VARCHAR(6) COLLATE NOCASE,
  fac_cod_fou VARCHAR(6) COLLATE NOCASE,
  mode_rglt VARCHAR(50) COLLATE NOCASE
);
