#pragma once
// The one choice kept between runs: whether the tips dialog opens at start-up. It lives as
// "DontShowTip" in Kurvano.ini under the user's configuration folder, read afresh on every
// call. Only a regular file of at most 1 MiB is read; anything else there counts as unreadable.
// Failures are silent: an unreadable or missing file holds no choice, a failed save keeps the
// old file, and an unreadable one is never written over.

// True only when the settings file gives exactly "1" as the first value of "DontShowTip".
bool LoadDontShowTip();

// Rewrites the settings file with the other pairs in their order and "DontShowTip" last,
// "1" for true and "0" for false.
void SaveDontShowTip(bool dontShow);
