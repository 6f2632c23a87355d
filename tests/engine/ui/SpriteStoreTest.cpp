/*
 * Tests loading sprites by resource path from a temporary asset folder, with sprites drawn in code
 * for paths that have no file, and checks the drawn shapes themselves. The folder is passed
 * through an environment variable, and the store's cache outlives a single test, so it is cleared
 * both before and after each fixture test.
 */
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/SpriteStore.h"

using namespace engine;
using namespace engine::ui;

namespace {

class SpriteStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        root_ = std::filesystem::temp_directory_path() / ("horde-sprites-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "UI" / "Imgame UI");
        setenv("HORDE_ASSETS", root_.c_str(), 1);
        SpriteStore::ClearCache();
    }
    void TearDown() override {
        unsetenv("HORDE_ASSETS");
        SpriteStore::ClearCache();
        std::filesystem::remove_all(root_);
    }
    std::filesystem::path root_;
};

TEST_F(SpriteStoreTest, LoadsPngsByResourcePath) {
    const unsigned char pixels[2 * 1 * 4] = {255, 0, 0, 255, 0, 0, 255, 128};
    const auto file = root_ / "UI" / "Imgame UI" / "Feverbar.png";
    // The last argument is the row stride: 2 pixels of 4 bytes. The function returns 0 on failure.
    ASSERT_NE(stbi_write_png(file.c_str(), 2, 1, 4, pixels, 8), 0);

    auto sprite = SpriteStore::LoadSprite("UI/Imgame UI/Feverbar");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture()->width(), 2);
    // The blue stays at 1 beside an alpha of 128 / 255, so colours are not premultiplied.
    EXPECT_EQ(sprite->texture()->GetPixel(1, 0), Color(0, 0, 1, 128 / 255.f));
    EXPECT_EQ(sprite->pivot(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(SpriteStore::LoadSprite("UI/Imgame UI/Feverbar.png")->texture()->width(), 2);
    EXPECT_EQ(SpriteStore::LoadSprite("UI/Imgame UI/Feverbar"), sprite);  // cached
    EXPECT_FALSE(SpriteStore::LoadSprite("UI/Imgame UI/Missing"));
}

TEST_F(SpriteStoreTest, ACorruptFileIsReportedOnceAndYieldsNothing) {
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the load.
    std::ofstream(root_ / "UI" / "Broken.png") << "not a png";
    LogCapture log;
    EXPECT_FALSE(SpriteStore::LoadSprite("UI/Broken"));
    EXPECT_FALSE(SpriteStore::LoadTexture("UI/Broken"));
    // Two loads through different functions give one message, so the failure has to be remembered
    // between them.
    EXPECT_EQ(log.Count("cannot read image"), 1);
}

TEST_F(SpriteStoreTest, CodeDrawnSpritesStandInWhenNoFileExists) {
    SpriteStore::Register("UI/Imgame UI/NormalFeverbar", [] { return ShapeSprites::Get(SpriteShape::Bolt); });
    // Compares pointers, so Get has to hand out the same sprite for the same shape each time.
    EXPECT_EQ(SpriteStore::LoadSprite("UI/Imgame UI/NormalFeverbar"), ShapeSprites::Get(SpriteShape::Bolt));
    EXPECT_TRUE(SpriteStore::LoadSprite("UI/Shapes/heart"));
}

TEST(ShapeSpritesTest, EveryShapeIsDrawnWithSoftEdges) {
    // Relies on the enum values running from 0 to kShapeCount - 1 without gaps.
    for (int i = 0; i < ShapeSprites::kShapeCount; ++i) {
        auto shape = static_cast<SpriteShape>(i);
        auto texture = ShapeSprites::Draw(shape, 64);
        int opaque = 0;
        int partial = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                float a = texture->GetPixel(x, y).a;
                opaque += a > 0.99f;
                partial += a > 0.01f && a < 0.99f;
            }
        }
        // 4096 / 10 is 409 in whole numbers, so at least 410 opaque pixels are needed. This
        // catches blank shapes, and the count of partial pixels catches hard edges.
        EXPECT_GT(opaque, 64 * 64 / 10) << ShapeSprites::Name(shape);
        EXPECT_GT(partial, 20) << ShapeSprites::Name(shape);
        // Icons stay clear of the edges (no cut border); the panel shape fills them to stretch.
        if (shape != SpriteShape::RoundedRect) {
            EXPECT_EQ(texture->GetPixel(0, 32).a, 0.f) << ShapeSprites::Name(shape);
        }
    }
}

}  // namespace
