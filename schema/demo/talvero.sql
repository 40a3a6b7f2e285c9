UPDATE strspecif SET spe_nom = 'SARL DEMONSTRATION', spe_cod = 'ST', spe_ana1 = 'Activité',
  date_deb = '01/01/2026', DATE_DEB_TRI = '20260101', date_fin = '31/12/2026', date_fin_tri = '20261231';
