// Renders the gallery through the real window back end (SDL_VIDEODRIVER=offscreen under
// ctest) and checks the picture: its size, that it is not blank, that it has many colours,
// and that the blurred right half is smoother than the sharp left half.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "engine/core/SceneManager.h"
#include "engine/render/gallery/Gallery.h"
#include "support/SceneRender.h"

using namespace engine;

namespace {

using Rendered = test::RenderedFrame;

// Runs the gallery for a number of frames in a window of the given size.
Rendered RenderGallery(int width, int height, int frames) {
    gallery::RegisterScenes();
    Rendered out = test::RenderScene("gallery", width, height, frames);
    if (const char* dir = std::getenv("HORDE_SCREENSHOT_DIR"); dir && out.ok) {
        WritePng(
            std::string(dir) + "/gallery-" + std::to_string(width) + "x" + std::to_string(height) + ".png",
            out.image);
    }
    return out;
}

const std::uint8_t* Pixel(const PixelImage& image, int x, int y) {
    return &image.rgba[(y * image.width + x) * 4];
}

// Mean absolute difference between horizontal and vertical neighbours in a column range.
double Roughness(const PixelImage& image, int x0, int x1) {
    double sum = 0.0;
    long n = 0;
    for (int y = 0; y + 1 < image.height; ++y) {
        for (int x = x0; x + 1 < x1; ++x) {
            const std::uint8_t* p = Pixel(image, x, y);
            const std::uint8_t* r = Pixel(image, x + 1, y);
            const std::uint8_t* d = Pixel(image, x, y + 1);
            for (int c = 0; c < 3; ++c) {
                sum += std::abs(p[c] - r[c]) + std::abs(p[c] - d[c]);
            }
            ++n;
        }
    }
    return n > 0 ? sum / n : 0.0;
}

}  // namespace

TEST(GalleryRender, PictureHasTheWindowSizeManyColoursAndABlurredHalf) {
    Rendered r = RenderGallery(540, 960, 45);
    const PixelImage& image = r.image;
    ASSERT_EQ(image.width, 540);
    ASSERT_EQ(image.height, 960);

    std::set<std::uint32_t> colours;
    double mean = 0.0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = Pixel(image, x, y);
            colours.insert((p[0] >> 2) << 12 | (p[1] >> 2) << 6 | (p[2] >> 2));
            mean += p[0] + p[1] + p[2];
        }
    }
    mean /= 3.0 * image.width * image.height;
    EXPECT_GT(mean, 30.0) << "the picture is (nearly) black";
    EXPECT_LT(mean, 240.0) << "the picture is (nearly) white";
    EXPECT_GT(colours.size(), 1500u) << "too few distinct colours for lit, shadowed, fogged primitives";

    // Leave a margin around the seam and below the GUI caption/minimap rows.
    double sharp = Roughness(image, 20, image.width / 2 - 20);
    double blurred = Roughness(image, image.width / 2 + 20, image.width - 20);
    EXPECT_LT(blurred * 1.5, sharp) << "sharp " << sharp << ", blurred " << blurred;

    EXPECT_GT(r.stats.objects, 15);
    EXPECT_GT(r.stats.particles, 20);
    EXPECT_EQ(r.stats.cameras, 2);  // the main view and the minimap
    // Each view draws its opaque and its transparent meshes in one call each: far fewer
    // draws than objects.
    EXPECT_LT(r.stats.drawCalls, r.stats.objects);
}

TEST(GalleryRender, LandscapeWindowKeepsItsSize) {
    Rendered r = RenderGallery(800, 450, 5);
    EXPECT_EQ(r.image.width, 800);
    EXPECT_EQ(r.image.height, 450);
}
