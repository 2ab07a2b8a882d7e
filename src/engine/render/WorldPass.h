#pragma once

namespace engine {

class Painter;

/// Paints every enabled `Drawable`, back to front, as the main camera sees it. Paints nothing without that camera.
void DrawWorld(Painter& painter);

}  // namespace engine
