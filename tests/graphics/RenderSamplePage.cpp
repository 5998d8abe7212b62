// Developer tool: draws the made-up examinee through QtCanvas into PNG files.
//   render_sample_page OUT.png [WIDTH HEIGHT]  the report page (default 1754 x 1240, A4
//                                              landscape at 150 dpi)
//   render_sample_page --screen PREFIX         the two on-screen images, PREFIX-profile.png
//                                              (600 x 400) and PREFIX-groups.png (640 x 950)
#include "QtTestSupport.h"
#include "SampleExaminee.h"
#include "graphics/GraphContext.h"
#include "graphics/QtCanvas.h"
#include "graphics/ReportPage.h"
#include "graphics/UGraphBase.h"
#include "scoring/Computation.h"

#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

// Creates a white image, lets `draw` fill it and saves it. The caller gets false, after a message
// on stderr, if saving fails.
bool Render(const QString& path, int width, int height,
            const std::function<void(Canvas&, int, int)>& draw) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The block ends painting before the image is saved.
        QPainter painter(&image);
        QtCanvas canvas(painter);
        draw(canvas, width, height);
    }
    // No format is passed, so Qt picks it from the file name's suffix.
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", path.toLocal8Bit().constData());
        return false;
    }
    return true;
}

GraphContext ScreenContext(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    // 96 / 25.4 is the number of pixels per millimetre at 96 dpi.
    return MakeGraphContext(left, top, right, bottom, 96 / 25.4f, 1.0f);
}

bool RenderScreenImages(const QString& prefix) {
    const ScoreSheet sheet = SampleExamineeSheet();
    // The first result is kept in a variable rather than joined with && at once, so the second
    // image is still written when the first fails.
    const bool profile = Render(prefix + QStringLiteral("-profile.png"), 600, 400,
                                [&](Canvas& canvas, int width, int height) {
                                    GraphContext context =
                                        ScreenContext(56, 8, width - 10, height - 16);
                                    // The chart takes its scores from the context and not from the
                                    // sheet, so they must be set before drawing.
                                    context.Scores = ProfileScores(sheet);
                                    DrawAptitudeProfile(canvas, context);
                                });
    const bool groups =
        Render(prefix + QStringLiteral("-groups.png"), 640, 950,
               [&](Canvas& canvas, int width, int height) {
                   DrawGroupMatchTable(canvas, ScreenContext(6, 6, width - 8, height - 16), sheet);
               });
    return profile && groups;
}

} // namespace

int main(int argc, char** argv) {
    // Three arguments are valid only with --screen; an output name with a width but no height ends
    // in the usage text.
    const bool screen = argc == 3 && std::strcmp(argv[1], "--screen") == 0;
    if (!screen && argc != 2 && argc != 4) {
        std::fputs("usage: render_sample_page OUT.png [WIDTH HEIGHT]\n"
                   "       render_sample_page --screen PREFIX\n",
                   stderr);
        // Wrong arguments have an exit code of their own, apart from the 1 for an image that could
        // not be written.
        return 64;
    }
    // The application object must exist before fonts are used for the first drawing.
    EnsureHeadlessGuiApplication();
    if (screen) {
        return RenderScreenImages(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    const int width = argc == 4 ? std::atoi(argv[2]) : 1754;
    const int height = argc == 4 ? std::atoi(argv[3]) : 1240;
    const bool written =
        Render(QString::fromLocal8Bit(argv[1]), width, height, [](Canvas& canvas, int w, int h) {
            // The width is taken as the 297 mm of landscape A4, so 1754 pixels give about 5.9 per
            // millimetre. The height has no part in the scale.
            ComposeReportPage(canvas, w, h, static_cast<float>(w / 297.0), SampleExamineeSheet(),
                              SampleExamineeNumber(), SampleExamineeName());
        });
    return written ? 0 : 1;
}
