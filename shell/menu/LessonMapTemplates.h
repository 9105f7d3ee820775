// The lesson map's authored templates: the scroll view, one segment with its three points, a background
// tile, and the planet pictures.
#pragma once

#include <filesystem>

namespace kibo {

class ChoseLessonScript;

// Give `map` its templates and planet pictures, drawn from the pictures in `pictureDir` where present.
void buildLessonMapTemplates(ChoseLessonScript& map, const std::filesystem::path& pictureDir);

} // namespace kibo
