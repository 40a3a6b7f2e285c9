-- The demo company's settings row and commercial data.
UPDATE strspecif SET spe_nom = 'SARL DEMONSTRATION', spe_cod = 'ST', spe_dat = '20260101',
  spe_ana1 = 'Activité', spe_ana2 = 'Agence', spe_ana3 = '', spe_ana4 = '', spe_ana5 = '',
  DATE_DEB = '01/01/2026', DATE_DEB_TRI = '20260101', DATE_FIN = '31/12/2026', DATE_FIN_TRI = '20261231';

-- Parameter tables read by the customer window: the codes of a new customer
-- (payment mode 01, family 000, sub-family 000, representative 00, discount class 0) exist.
INSERT INTO strparrgt (cde_rglt, lib_rglt, a, b, c) VALUES
  ('01', 'Chèque à réception', 0, 0, 0),
  ('02', 'Virement à 30 jours', 0, 1, 0),
  ('03', 'LCR 30 jours fin de mois le 10', 1, 1, 10),
  ('04', 'Prélèvement à 45 jours', 0, 9, 0),
  ('05', 'Espèces', 0, 0, 0);

INSERT INTO strparcfm (fam_clt, fam_lib) VALUES
  ('000', 'Sans famille'),
  ('ART', 'Artisans'),
  ('COM', 'Commerces'),
  ('HOT', 'Hôtels et restaurants'),
  ('SCI', 'Sociétés civiles');

INSERT INTO strparcsf (sfam_clt, sfam_lib) VALUES
  ('000', 'Sans sous-famille'),
  ('ANN', 'Secteur Annecy'),
  ('CHA', 'Secteur Chambéry'),
  ('LYO', 'Secteur Lyon');

INSERT INTO strparrep (rep_cod, rep_nom) VALUES
  ('00', 'Sans représentant'),
  ('01', 'Thomas Lefèvre'),
  ('02', 'Julie Morel');

INSERT INTO strparcomm (comm_cod, comm_nom) VALUES
  ('00', 'Sans commercial'),
  ('VN01', 'Vincent Noël');

INSERT INTO strparrem (rem_clt, rem_art, rem_rem, rem_lib) VALUES
  ('0', '000', 0, 'Sans remise'),
  ('A', 'BOI', 5, 'Boissons'),
  ('A', 'EPI', 3, 'Epicerie'),
  ('B', 'BOI', 8, 'Boissons');

INSERT INTO strparrempa (rempa_clt, rempa_art, rempa_rem, rempa_lib) VALUES
  ('00', '000', 0, 'Sans remise'),
  ('01', 'FRE', 10, 'Freinage');

INSERT INTO strconcess (con_cod, con_nom, con_cp, con_vil) VALUES
  ('000000001', 'AUTOMOBILES DU LEMAN', '74200', 'THONON LES BAINS');

INSERT INTO strpartrs (trs_cod, trs_nom) VALUES
  ('001', 'TRANSPORTS GIRAUD');

INSERT INTO strparuni (uni_cod, uni_nom) VALUES
  ('U', 'Unité'),
  ('K', 'Kilo'),
  ('L', 'Litre');

INSERT INTO strmonnaie (mon_cle, mon_lib, mon_euro) VALUES
  ('EUR', 'Euro', 1);

-- Customers: the account of each is 411 followed by its code.
INSERT INTO strclient (clt_cod, clt_int, clt_nom, clt_resp, clt_nic, clt_exp, clt_cpt, clt_ad1, clt_ad2, clt_ad3, clt_cp, clt_vil, clt_adf1, clt_adf2, clt_adf3, clt_cpf, clt_vilf, clt_adl1, clt_adl2, clt_adl3, clt_cpl, clt_vill, clt_tel, clt_fax, clt_tel2, clt_fax2, clt_mail, clt_bque, clt_guic, clt_ncpt, clt_rib, clt_dom, clt_rglt, clt_trt, clt_enc, clt_cdf, clt_cdsf, clt_rep, clt_tar, clt_rem, clt_crem, clt_pf1, clt_pf2, clt_pf3, clt_bl, clt_edtr, clt_rbl, clt_exem, clt_memo) VALUES
  ('000001', 'SARL', 'BOULANGERIE MARTIN', 'Paul Martin', '', 'N', '411000001', '12 rue de la République', '', '', '69002', 'LYON', '', '', '', '', '', '', '', '', '', '', '04 78 42 15 36', '', '', '', 'contact@boulangerie-martin.fr', '', '', '', '', '', '01', 'L', 5000, 'COM', 'LYO', '01', '1', 0, '0', 'O', 'O', 'O', 'O', 'N', 'O', '0', ''),
  ('000002', 'SAS', 'GARAGE DUPONT ET FILS', 'Jean Dupont', '', 'N', '411000002', '45 avenue de Genève', '', '', '74000', 'ANNECY', '', '', '', '', '', '', '', '', '', '', '04 50 51 22 80', '', '', '', 'garage.dupont@orange.fr', '', '', '', '', '', '02', 'L', 5000, 'ART', 'ANN', '02', '1', 0, '0', 'O', 'O', 'O', 'O', 'N', 'O', '0', ''),
  ('000003', 'SA', 'HOTEL DU LAC', 'Marie Roussel', '', 'N', '411000003', '3 quai Napoléon III', '', '', '74000', 'ANNECY', '', '', '', '', '', '', '', '', '', '', '04 50 45 10 12', '', '', '', 'reservation@hoteldulac.fr', '', '', '', '', '', '03', 'L', 5000, 'HOT', 'ANN', '02', '1', 0, '0', 'O', 'O', 'O', 'O', 'N', 'O', '0', ''),
  ('000004', '', 'SCI LES TILLEULS', 'Claire Bonnet', '', 'N', '411000004', '8 allée des Tilleuls', '', '', '73000', 'CHAMBERY', '', '', '', '', '', '', '', '', '', '', '04 79 33 64 20', '', '', '', '', '', '', '', '', '', '02', 'L', 0, 'SCI', 'CHA', '00', '1', 0, '0', 'O', 'O', 'O', 'O', 'N', 'O', '0', ''),
  ('000005', '', 'PHARMACIE CENTRALE', 'Luc Perrin', '', 'N', '411000005', '27 cours Emile Zola', '', '', '69100', 'VILLEURBANNE', '', '', '', '', '', '', '', '', '', '', '04 78 84 30 11', '', '', '', 'pharmacie.centrale@free.fr', '', '', '', '', '', '01', 'L', 5000, 'COM', 'LYO', '01', '1', 0, '0', 'O', 'O', 'O', 'O', 'N', 'O', '0', '');

-- Suppliers: the account of each is 401 followed by its code.
INSERT INTO strfournis (fou_cod, fou_nom, fou_resp, fou_ad1, fou_ad2, fou_ad3, fou_cp, fou_vil, fou_fax, fou_tel, fou_fax2, fou_tel2, fou_mail, fou_clt, fou_memo, fou_port, fou_reglt, fou_chemin, FOU_EXP) VALUES
  ('000001', 'DISTRIBUTION ALPES BOISSONS', 'Henri Vidal', 'ZI des Marais', '', '', '74960', 'CRAN GEVRIER', ' ', '04 50 69 12 00', ' ', ' ', 'commandes@alpes-boissons.fr', ' ', ' ', 'Franco', '30 jours fin de mois', '', 'N'),
  ('000002', 'PAPETERIE DU RHONE', 'Sophie Garnier', '56 rue Garibaldi', '', '', '69003', 'LYON', ' ', '04 72 61 45 90', ' ', ' ', ' ', ' ', ' ', 'Franco', 'Chèque à réception', '', 'N'),
  ('000003', 'TRANSPORTS GIRAUD', 'Michel Giraud', 'Zone artisanale Les Iles', '', '', '38400', 'SAINT MARTIN D HERES', ' ', '04 76 25 88 14', ' ', ' ', 'exploitation@transports-giraud.fr', ' ', ' ', 'Franco', 'Virement 30 jours', '', 'N'),
  ('000004', 'ELECTRICITE SAVOIE SERVICES', 'Nathalie Blanc', '14 avenue du Comte Vert', '', '', '73000', 'CHAMBERY', ' ', '04 79 70 41 52', ' ', ' ', ' ', ' ', ' ', 'Franco', 'Prélèvement', '', 'N'),
  ('000005', 'CABINET BERNARD EXPERTISE', 'Alain Bernard', '9 place Bellecour', '', '', '69002', 'LYON', ' ', '04 78 37 20 45', ' ', ' ', 'cabinet@bernard-expertise.fr', ' ', ' ', 'Franco', 'Virement à réception', '', 'N');
