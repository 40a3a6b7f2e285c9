-- relance.mdb: the texts of the dunning letters, one row per letter code.
CREATE TABLE strrelance (
  rel_num VARCHAR(3) COLLATE NOCASE,
  rel_meme TEXT COLLATE NOCASE,
  rel_memp TEXT COLLATE NOCASE
);
