#pragma once

#include <string>

// Rewrites each {...} pair of the line as [b]...[/b]. Pairs never nest: a pair is the first '{'
// from the current position and the first '}' after it; an unmatched '{' ends the search.
void EmphasizeBraces(std::string& line);
