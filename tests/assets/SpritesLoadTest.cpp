// The sprite art must load with SDL2_image's SVG reader (nanosvg), which the renderer uses, and
// must keep to what that reader draws correctly: it silently skips what it does not know, so a
// filter, a text, a stylesheet or a gradient defined after its use would just vanish on screen.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> SpriteFiles(const std::string& prefix = "") {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator("assets/sprites")) {
    const auto& p = entry.path();
    if (p.extension() == ".svg" && p.filename().string().rfind(prefix, 0) == 0) files.push_back(p);
  }
  std::sort(files.begin(), files.end());
  return files;
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Loads an SVG through an SDL_RWops as the renderer does; width and height 0 mean natural size.
Surface Load(const fs::path& file, int width = 0, int height = 0) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (rw == nullptr) return Surface(nullptr, SDL_FreeSurface);
  SDL_Surface* s = width > 0 ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  if (s == nullptr) return Surface(nullptr, SDL_FreeSurface);
  Surface rgba(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  SDL_FreeSurface(s);
  return rgba;
}

TEST(Sprites, EveryFileLoadsWithTheRenderersReader) {
  const auto files = SpriteFiles();
  ASSERT_FALSE(files.empty()) << "no SVG under assets/sprites";
  for (const auto& file : files) {
    SCOPED_TRACE(file.string());
    Surface s = Load(file);
    ASSERT_NE(s, nullptr) << IMG_GetError();
    EXPECT_GT(s->w, 0);
    EXPECT_GT(s->h, 0);
    // Something must be drawn: a file whose shapes were all skipped comes out fully transparent.
    bool anyVisible = false;
    SDL_LockSurface(s.get());
    for (int y = 0; y < s->h && !anyVisible; ++y) {
      const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
      for (int x = 0; x < s->w; ++x)
        if (row[x * 4 + 3] != 0) {
          anyVisible = true;
          break;
        }
    }
    SDL_UnlockSurface(s.get());
    EXPECT_TRUE(anyVisible) << "nothing visible";
  }
}

// True when the transform list turns or shears (translate and scale keep boxes upright).
bool TurnsOrShears(const std::string& transform) {
  return transform.find("rotate") != std::string::npos || transform.find("skew") != std::string::npos ||
         transform.find("matrix") != std::string::npos;
}

struct SvgCheck {
  std::vector<std::string> faults;
  std::set<std::string> gradientsSeen;    // ids defined so far, in document order
  std::set<std::string> boxGradients;     // ids whose units follow the shape's bounding box

  void Fault(const pugi::xml_node& node, const std::string& what) {
    faults.push_back("<" + std::string(node.name()) + "> " + what);
  }

  void Walk(const pugi::xml_node& node, bool turned) {
    static const std::set<std::string> kDrawn = {"svg",  "defs",     "g",       "path",           "rect",
                                                 "circle", "ellipse", "line",    "polyline",       "polygon",
                                                 "linearGradient",    "radialGradient", "stop"};
    const std::string name = node.name();
    if (kDrawn.count(name) == 0) Fault(node, "is not drawn by the SVG reader");
    for (const auto& attr : node.attributes()) {
      const std::string a = attr.name();
      if (a == "class" || a == "href" || a == "xlink:href") Fault(node, "uses " + a);
    }
    turned = turned || TurnsOrShears(node.attribute("transform").value());
    if (name == "linearGradient" || name == "radialGradient") CheckGradient(node);
    for (const char* paint : {"fill", "stroke"}) {
      const std::string value = node.attribute(paint).value();
      if (value.rfind("url(#", 0) != 0) continue;
      const std::string id = value.substr(5, value.find(')') - 5);
      if (gradientsSeen.count(id) == 0) Fault(node, std::string(paint) + " uses #" + id + " before it is defined");
      if (turned && boxGradients.count(id) != 0)
        Fault(node, "is turned but uses the bounding-box gradient #" + id +
                        " (the reader would not turn the gradient; use userSpaceOnUse)");
    }
    for (const auto& child : node.children())
      if (child.type() == pugi::node_element) Walk(child, turned);
  }

  void CheckGradient(const pugi::xml_node& node) {
    const std::string id = node.attribute("id").value();
    if (id.empty()) Fault(node, "has no id");
    gradientsSeen.insert(id);
    const std::string units = node.attribute("gradientUnits").value();
    if (units == "userSpaceOnUse") return;
    boxGradients.insert(id);
    // The reader reads a bare number as user units even in box units: fractions must be percent.
    for (const char* coord : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
      const std::string v = node.attribute(coord).value();
      if (!v.empty() && v.back() != '%' && std::strtod(v.c_str(), nullptr) != 0.0)
        Fault(node, "#" + id + " gives " + coord + "=\"" + v + "\" without %");
    }
  }
};

TEST(Sprites, EveryFileKeepsToWhatTheReaderDraws) {
  for (const auto& file : SpriteFiles()) {
    SCOPED_TRACE(file.string());
    pugi::xml_document doc;
    const auto parsed = doc.load_file(file.c_str());
    ASSERT_TRUE(parsed) << parsed.description() << " at offset " << parsed.offset;
    const auto svg = doc.document_element();
    ASSERT_STREQ(svg.name(), "svg");
    // Natural size in px equals the viewBox, 100 units per world unit (see docs/art.md).
    double x = -1, y = -1, w = 0, h = 0;
    ASSERT_EQ(std::sscanf(svg.attribute("viewBox").value(), "%lf %lf %lf %lf", &x, &y, &w, &h), 4);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
    EXPECT_EQ(svg.attribute("width").as_double(), w);
    EXPECT_EQ(svg.attribute("height").as_double(), h);
    SvgCheck check;
    check.Walk(svg, false);
    for (const auto& fault : check.faults) ADD_FAILURE() << fault;
  }
}

// Mean absolute RGB difference between two pixel columns of an RGBA32 surface.
double ColumnDifference(SDL_Surface* s, int a, int b) {
  double sum = 0;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    for (int c = 0; c < 3; ++c) {
      // Weigh by alpha so that transparent layers compare what is actually drawn.
      const double pa = row[a * 4 + c] * row[a * 4 + 3] / 255.0;
      const double pb = row[b * 4 + c] * row[b * 4 + 3] / 255.0;
      sum += std::abs(pa - pb);
    }
  }
  return sum / (s->h * 3.0);
}

// A backdrop tile is placed edge to edge with copies of itself, so its last pixel column meets
// its first one: that seam must look like any two neighbouring columns inside the tile.
TEST(Sprites, BackdropTilesJoinSeamlessly) {
  const auto tiles = SpriteFiles("bg_");
  ASSERT_GE(tiles.size(), 9u) << "three backdrops of three layers each";
  for (const auto& file : tiles) {
    SCOPED_TRACE(file.string());
    Surface s = Load(file, 400, 240);  // a fifth of the natural size keeps this quick
    ASSERT_NE(s, nullptr) << IMG_GetError();
    SDL_LockSurface(s.get());
    std::vector<double> inside;
    for (int x = 0; x + 1 < s->w; ++x) inside.push_back(ColumnDifference(s.get(), x, x + 1));
    std::sort(inside.begin(), inside.end());
    const double typical = inside[inside.size() * 9 / 10];
    const double seam = ColumnDifference(s.get(), s->w - 1, 0);
    SDL_UnlockSurface(s.get());
    EXPECT_LE(seam, typical * 1.5 + 0.05) << "seam " << seam << " against " << typical << " inside";
  }
}

}  // namespace
