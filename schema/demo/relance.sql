-- One dunning letter text of the demo company.
INSERT INTO strrelance (rel_num, rel_meme, rel_memp) VALUES ('001',
'Madame, Monsieur,

Sauf erreur de notre part, les factures ci-dessous restent impayées à ce jour.',
'Nous vous remercions de bien vouloir régulariser cette situation dans les meilleurs délais.
Si votre règlement a été adressé entre-temps, veuillez ne pas tenir compte de ce courrier.

Veuillez agréer, Madame, Monsieur, nos salutations distinguées.');
