#pragma once
// Work that libraries do slowly the first time they are asked, started on threads of their own
// while the program does other things, so that the main window finds it done: the font
// configuration (before the application object exists) and the list of picture formats (once it
// exists, as Qt's plugin lookup is not safe beside its creation). FinishWarmUp joins the threads.
#include <functional>

// Runs `work` on a thread of its own, joined by FinishWarmUp.
void StartWarmUp(std::function<void()> work);
void WarmUpFonts();
void WarmUpPictureFormats();
void FinishWarmUp();
