// The face the windows' captions are drawn in on a skin's title bar.
#pragma once

// Hands the title bars the game's caption face: the glyphs of the windows'
// captions cut from bold "Noto Sans CJK SC" (a 20 MB collection whose tables
// FreeType and HarfBuzz would read for a few dozen glyphs). The face is read
// from the resources when the first caption is drawn. Each window that wears a
// skin calls it; the calls after the first change nothing.
void UseCaptionFace();
