#pragma once

#include "format/ReleaseDocument.h"

#include <string>
#include <vector>

// Cuts the document to what the form's edits take, as the renderer's capture cuts the same file:
// a limited field or the link text to its characters, a box to the lines its slots hold from its
// first line that is not blank (its lines then one element each). Returns what was cut, one
// UTF-8 phrase per value, in the tables' order.
std::vector<std::string> CutToTheForm(ReleaseDocument& document);
