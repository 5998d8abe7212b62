// Developer tool: renders the report page of the made-up examinee to a PNG through QtCanvas.
//   render_sample_page OUT.png [WIDTH HEIGHT]   (default 1754 x 1240, A4 landscape at 150 dpi)
#include "QtCanvas.h"
#include "QtTestSupport.h"
#include "ReportPage.h"
#include "SampleExaminee.h"

#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fputs("usage: render_sample_page OUT.png [WIDTH HEIGHT]\n", stderr);
        return 64;
    }
    EnsureHeadlessGuiApplication();
    const int width = argc == 4 ? std::atoi(argv[2]) : 1754;
    const int height = argc == 4 ? std::atoi(argv[3]) : 1240;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QtCanvas canvas(painter);
        ComposeReportPage(canvas, width, height, static_cast<float>(width / 297.0),
                          SampleExamineeSheet(), SampleExamineeNumber(), SampleExamineeName());
    }
    if (!image.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
