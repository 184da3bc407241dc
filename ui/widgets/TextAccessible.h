#pragma once

// Makes a TText known to screen readers as static text whose name tells what
// the figure is: its accessible name (the row and column it stands in) and its
// text, "PELLOR Potassium Metabisulfite, dosage per 100l: 5.37 g". Installed
// once, by the first TText.
void installTextAccessibility();
