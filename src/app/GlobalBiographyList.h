#pragma once

class CBiographyList;

// The program's one biography list. main makes it right after the application object and points
// this at it, so that it is destroyed before the application object; null outside main.
extern CBiographyList* g_biographyList;
