#include "shell/printing/UPreview.h"

#include "graphics/GraphContext.h"
#include "graphics/GraphUnits.h"
#include "graphics/QtCanvas.h"
#include "shell/services/AppTexts.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>

namespace {

// The window is designed 640 x 480 with its frame and caption; its client area is what Qt sizes.
constexpr QSize DesignedSize(632, 453);
constexpr QRect DesignedScrollBox(0, 0, 632, 417);
constexpr QPoint ImageOrigin(8, 8);
constexpr int DesignedImageWidth = 615;
constexpr int DesignedImageHeight = 401;
constexpr QRect DesignedOkButton(481, 424, 73, 25);
constexpr QRect DesignedCancelButton(561, 424, 65, 25);
constexpr double SheetProportion = 1.414; // landscape A-series: width / height

// Room right of the image inside the scroll box, as designed.
int RightGap(const QRect& designed) {
    return designed.width() - ImageOrigin.x() - DesignedImageWidth;
}

} // namespace

TFPreview::TFPreview(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FPreview"));
    setWindowTitle(QStringLiteral("プレビュー"));
    setFont(AppTexts::WindowFont());
    CreateControls();
    resize(DesignedSize);
}

void TFPreview::CreateControls() {
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setGeometry(DesignedScrollBox);
    scrollContent_ = new QWidget();
    Image1 = new QLabel(scrollContent_);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(QRect(ImageOrigin, QSize(DesignedImageWidth, DesignedImageHeight)));
    scrollContent_->resize(ImageOrigin.x() + DesignedImageWidth + RightGap(DesignedScrollBox),
                           ImageOrigin.y() + DesignedImageHeight + ImageOrigin.y());
    ScrollBox1->setWidget(scrollContent_);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(DesignedOkButton);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    Button2 = new QPushButton(QStringLiteral("キャンセル"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(DesignedCancelButton);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

int32_t TFPreview::PageHeightFor(int32_t width) {
    return R(width / SheetProportion);
}

void TFPreview::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

// The scroll box keeps its distances to all four edges, the buttons to the right and bottom
// ones, and Image1 its distance to the scroll box's right edge; then the page follows.
void TFPreview::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const QSize grown = size() - DesignedSize;
    ScrollBox1->setGeometry(DesignedScrollBox.adjusted(0, 0, grown.width(), grown.height()));
    Button1->move(DesignedOkButton.topLeft() + QPoint(grown.width(), grown.height()));
    Button2->move(DesignedCancelButton.topLeft() + QPoint(grown.width(), grown.height()));
    Image1->resize(DesignedImageWidth + grown.width(), Image1->height());
    FormResize();
}

void TFPreview::FormShow() {
    ComposePage();
}

void TFPreview::FormResize() {
    Image1->resize(Image1->width(), PageHeightFor(Image1->width()));
    scrollContent_->resize(ImageOrigin.x() + Image1->width() + RightGap(DesignedScrollBox),
                           ImageOrigin.y() + Image1->height() + ImageOrigin.y());
    ComposePage();
}

void TFPreview::SetPageComposer(PageComposer composer) {
    composer_ = std::move(composer);
    if (isVisible()) {
        ComposePage();
    }
}

// The page on a fresh bitmap of Image1's size, at the screen's pixels per millimetre.
void TFPreview::ComposePage() {
    picture_ = QImage(Image1->size(), QImage::Format_RGB32);
    picture_.fill(Qt::white);
    if (composer_) {
        QPainter painter(&picture_);
        QtCanvas canvas(painter);
        composer_(canvas, picture_.width(), picture_.height(), PixelsPerMm(logicalDpiY()));
    }
    Image1->setPixmap(QPixmap::fromImage(picture_));
}
