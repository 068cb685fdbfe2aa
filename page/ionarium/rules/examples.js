// The naming rules' worked examples, card by card, as an English class types them: formulas, names
// (their preferred name or an accepted other one), and, by catalogue key, the wrong names whose
// refusal is the lesson. Another language shows the formulas as they are, each name as that
// language's name of the same compound, and its own wrong names.
function bad(key) { return { bad: key }; }

export const EXAMPLES = {
  group: ['calcium chloride', 'aluminum oxide', 'magnesium nitride', 'Na2S'],
  stock: ['iron(III) chloride', 'ferric chloride', 'FeCl2', 'SnO2', 'cuprous oxide', bad('rules.bad.noNumeral'), bad('rules.bad.oneCharge')],
  prefix: ['CO', 'CO2', 'N2O5', 'dinitrogen pentaoxide', 'P4O10', 'SiCl4', 'carbon monooxide', bad('rules.bad.mono')],
  acid: ['H2SO4', 'HNO2', 'HCl', 'H3PO4', 'sulfuric acid', 'hypochlorous acid', 'hydrobromic acid', 'CH3COOH'],
  family: ['KClO4', 'NaClO', 'sodium bicarbonate', 'NaHSO4', 'potassium dihydrogen phosphate'],
  hydrate: ['CuSO4·5H2O', 'copper(II) sulfate pentahydrate', 'magnesium sulfate heptahydrate', 'Na2CO3·10H2O', 'CuSO4·H2O', 'CO2·H2O'],
  whole: ['mercury(I) chloride', 'Hg2Cl2', 'HgCl', 'mercurous nitrate', 'sodium peroxide', 'Na2O2', 'BaO2']
};

// The anions whose acids the acid card shows, by the ending of their names.
export const ACID_ROWS = [['ate', ['SO4 -2', 'NO3 -1', 'CO3 -2']], ['ite', ['SO3 -2', 'NO2 -1']], ['ide', ['Cl -1', 'S -2']]];
