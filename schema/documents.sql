-- documents.mdb: the scratch list of the files of one customer or supplier folder.
CREATE TABLE strdocs (
  doc_fic VARCHAR(255) COLLATE NOCASE
);
