#pragma once

#include <random>
#include <string>

// Texts of release files for tests that compare two readers: every key a release file knows, some
// it does not, keys given twice, values of every JSON kind, texts with every escape, characters
// Windows-1251 lacks, line breaks, blanks and lines longer than a slot, boxes longer than their
// slots. The text is JSON, written here byte by byte so that it can hold any escape.
std::string RandomReleaseText(std::mt19937& random);

// The text with a few bytes deleted, inserted or replaced, mostly breaking it.
std::string Mutated(std::string text, std::mt19937& random);
