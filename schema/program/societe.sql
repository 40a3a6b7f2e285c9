-- societe.mdb: the company list of a multi-company installation (program folder).
CREATE TABLE strsociete (
  soc_nom VARCHAR(50) COLLATE NOCASE,
  soc_chemin VARCHAR(255) COLLATE NOCASE,
  soc_mot VARCHAR(255),
  soc_dossier VARCHAR(10) COLLATE NOCASE,
  soc_uti VARCHAR(1) COLLATE NOCASE
);
INSERT INTO strsociete (soc_nom, soc_chemin, soc_mot, soc_dossier, soc_uti)
  VALUES ('Création Nouveau Dossier', '', '', '', 'N');
INSERT INTO strsociete (soc_nom, soc_chemin, soc_mot, soc_dossier, soc_uti)
  VALUES ('Autre Dossier', '', '', '', 'N');
