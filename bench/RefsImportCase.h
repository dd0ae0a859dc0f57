#pragma once

#include "Comparisons.h"

// sleevescribe-refs import of as many rows as the largest settings file has references, into an
// empty "Personnel", beside loading that file's references.
Comparison ReferenceImportComparison();
