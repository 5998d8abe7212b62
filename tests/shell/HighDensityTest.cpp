// On a screen of device pixel ratio 2 the three pictures are drawn at that ratio, at their
// logical geometry, rather than drawn at the logical size and scaled up.
#include "WindowFixture.h"

#include "shell/controls/PictureBox.h"

#include <QImage>

namespace {

// A picture drawn at ratio 1 and doubled has every device pixel pair of a row alike; drawn at
// ratio 2, strokes and glyphs have details of one device pixel.
bool HasSingleDevicePixelDetail(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            if (image.pixel(x, y) != image.pixel(x + 1, y)) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(WindowTest, ThePicturesAreDrawnAtTheScreensPixelRatio) {
    OpenWindow();
    WaitForPictures();
    ASSERT_EQ(window_->devicePixelRatioF(), 2.0);
    for (const char* name : {"Image1", "Image2", "Image3"}) {
        const auto* image = Find<TImage>(name);
        const QImage& picture = image->Picture();
        EXPECT_EQ(picture.devicePixelRatio(), 2.0) << name;
        EXPECT_EQ(image->PictureSize(), image->size()) << name;
        EXPECT_EQ(picture.size(), image->size() * 2) << name;
        EXPECT_TRUE(HasSingleDevicePixelDetail(picture)) << name;
    }
    EXPECT_EQ(Find<TImage>("Image3")->size(), QSize(640, 950));
}

} // namespace
