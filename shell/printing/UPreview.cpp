/*
 * Lays out a dialog that shows a sheet image inside a scroll area and has a caller's callback draw
 * it. A window resize or zoom change passes through FormResize, which sizes the image and its
 * scroll content; a page change goes through GoToPage. Both end in ComposePage, which draws on a
 * new bitmap and hands it to the label. The buttons carry the behaviour, and the keyboard
 * shortcuts merely click them, so the buttons must exist before the shortcuts are made. Positions
 * are derived from the designed 632 x 453 layout plus the window's growth, not from a layout
 * manager.
 */
#include "shell/printing/UPreview.h"

#include "graphics/GraphContext.h"
#include "graphics/GraphUnits.h"
#include "graphics/QtCanvas.h"
#include "shell/services/AppTexts.h"

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>

namespace {

// The window is designed 640 x 480 with its frame and caption; its client area is what Qt sizes.
constexpr QSize DesignedSize(632, 453);
constexpr QRect DesignedScrollBox(0, 0, 632, 417);
// Left and top margin of the image; the top margin is used again below it, so the designed content
// is 8 + 401 + 8 = 417 high, exactly the scroll box.
constexpr QPoint ImageOrigin(8, 8);
constexpr int DesignedImageWidth = 615;
// Only the starting height. The first FormResize replaces it with one computed from the width: 615
// / 1.414 is about 435, taller than the box, so the page then scrolls.
constexpr int DesignedImageHeight = 401;
constexpr QRect DesignedOkButton(481, 424, 73, 25);
constexpr QRect DesignedCancelButton(561, 424, 65, 25);
constexpr double SheetProportion = 1.414; // landscape A-series: width / height
constexpr double ZoomStep = 1.25;
constexpr double SmallestZoom = 0.25;
constexpr double LargestZoom = 8.0;
constexpr int ReadableShare = 80; // percent of the screen's free area

// The zoom and page controls at the lower left, level with OK and キャンセル, left of them.
constexpr QRect ZoomOutPlace(240, 424, 40, 25);
constexpr QRect FitPlace(282, 424, 40, 25);
constexpr QRect ZoomInPlace(324, 424, 40, 25);
constexpr QRect PreviousPagePlace(372, 424, 24, 25);
constexpr QRect PageLabelPlace(398, 424, 56, 25);
constexpr QRect NextPagePlace(456, 424, 24, 25);

// Room right of the image inside the scroll box, as designed.
int RightGap(const QRect& designed) {
    // 632 - 8 - 615 = 9 pixels.
    return designed.width() - ImageOrigin.x() - DesignedImageWidth;
}

} // namespace

TFPreview::TFPreview(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FPreview"));
    setWindowTitle(QStringLiteral("プレビュー"));
    setFont(AppTexts::WindowFont());
    // The order matters: the shortcuts need the buttons, and resizeEvent, which the resize leads
    // to, moves all of these controls.
    CreateControls();
    CreateViewControls();
    CreateViewKeys();
    resize(DesignedSize);
}

void TFPreview::CreateControls() {
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    // The content keeps the size FormResize gives it, and scroll bars appear once it exceeds the
    // box. A resizable content widget would be stretched by the scroll area instead.
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setGeometry(DesignedScrollBox);
    scrollContent_ = new QWidget();
    Image1 = new QLabel(scrollContent_);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(QRect(ImageOrigin, QSize(DesignedImageWidth, DesignedImageHeight)));
    scrollContent_->resize(ImageOrigin.x() + DesignedImageWidth + RightGap(DesignedScrollBox),
                           ImageOrigin.y() + DesignedImageHeight + ImageOrigin.y());
    // The scroll area takes ownership of the content widget, which was created without a parent.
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

namespace {

QPushButton* PlaceButton(QWidget* parent, const QString& text, const char* name, const QRect& place,
                         const QString& tip) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setToolTip(tip);
    // In a QDialog a push button is auto-default unless told otherwise, and would take the Enter
    // key from OK while it has the focus.
    button->setAutoDefault(false);
    return button;
}

} // namespace

void TFPreview::CreateViewControls() {
    ZoomOutButton = PlaceButton(this, QStringLiteral("縮小"), "ZoomOutButton", ZoomOutPlace,
                                QStringLiteral("縮小 (Ctrl+-)"));
    FitButton = PlaceButton(this, QStringLiteral("全体"), "FitButton", FitPlace,
                            QStringLiteral("ウィンドウの幅に合わせる (Ctrl+0)"));
    ZoomInButton = PlaceButton(this, QStringLiteral("拡大"), "ZoomInButton", ZoomInPlace,
                               QStringLiteral("拡大 (Ctrl++)"));
    PreviousPageButton = PlaceButton(this, QStringLiteral("◀"), "PreviousPageButton",
                                     PreviousPagePlace, QStringLiteral("前のページ (PgUp)"));
    NextPageButton = PlaceButton(this, QStringLiteral("▶"), "NextPageButton", NextPagePlace,
                                 QStringLiteral("次のページ (PgDn)"));
    PageLabel = new QLabel(this);
    PageLabel->setObjectName(QStringLiteral("PageLabel"));
    PageLabel->setGeometry(PageLabelPlace);
    PageLabel->setAlignment(Qt::AlignCenter);
    connect(ZoomOutButton, &QPushButton::clicked, this, [this] { SetZoom(zoom_ / ZoomStep); });
    // Sets exactly 1.0 instead of stepping back, since steps cut off at a limit no longer lead
    // back to 1.
    connect(FitButton, &QPushButton::clicked, this, [this] { SetZoom(1.0); });
    connect(ZoomInButton, &QPushButton::clicked, this, [this] { SetZoom(zoom_ * ZoomStep); });
    connect(PreviousPageButton, &QPushButton::clicked, this, [this] { GoToPage(page_ - 1); });
    connect(NextPageButton, &QPushButton::clicked, this, [this] { GoToPage(page_ + 1); });
    // Needs the three page controls created above; with the initial single page it hides them.
    ShowPageControls();
}

// Ctrl++ also as Ctrl+= and Ctrl+Shift++, as keyboards without a plus key of their own send it.
void TFPreview::CreateViewKeys() {
    const std::pair<QPushButton*, QList<QKeySequence>> keys[] = {
        {ZoomInButton,
         {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus)}},
        {ZoomOutButton, {QKeySequence(Qt::CTRL | Qt::Key_Minus)}},
        {FitButton, {QKeySequence(Qt::CTRL | Qt::Key_0)}},
        {PreviousPageButton, {QKeySequence(Qt::Key_PageUp)}},
        {NextPageButton, {QKeySequence(Qt::Key_PageDown)}},
    };
    for (const auto& [button, sequences] : keys) {
        // The button owns the action, but it is the dialog that addAction attaches it to, so the
        // shortcut works wherever the focus is in this window.
        auto* key = new QAction(button);
        key->setShortcuts(sequences);
        key->setShortcutContext(Qt::WindowShortcut);
        addAction(key);
        // Clicking a disabled button does nothing, so PgUp on the first page and PgDn on the last
        // have no effect, nor has either with a single page.
        connect(key, &QAction::triggered, button, &QPushButton::click);
    }
}

void TFPreview::SetPageComposer(PageComposer composer) {
    // The new composer replaces any wrapper left by SetPages before pages_, which that wrapper
    // calls, is emptied.
    composer_ = std::move(composer);
    pages_ = nullptr;
    pageCount_ = 1;
    page_ = 0;
    ShowPageControls();
    // While hidden, the composer is only stored; showing the window draws the page.
    if (isVisible()) {
        ComposePage();
    }
}

void TFPreview::SetPages(int count, PagesComposer composer) {
    pages_ = std::move(composer);
    pageCount_ = count;
    page_ = 0;
    // The wrapper reads page_ when it is called, so GoToPage only has to change the number and
    // compose again. It captures this, so a copy taken through Composer() must not outlive the
    // dialog.
    composer_ = [this](Canvas& canvas, int32_t width, int32_t height, float pixelsPerMm) {
        pages_(page_, canvas, width, height, pixelsPerMm);
    };
    ShowPageControls();
    if (isVisible()) {
        ComposePage();
    }
}

// The page controls only for several pages; their buttons only where there is a page to go to.
void TFPreview::ShowPageControls() {
    const bool several = pageCount_ > 1;
    for (QWidget* control :
         {static_cast<QWidget*>(PreviousPageButton), static_cast<QWidget*>(PageLabel),
          static_cast<QWidget*>(NextPageButton)}) {
        control->setVisible(several);
    }
    // page_ is 0-based and the label 1-based: of 3 pages, page_ 0 shows "1 / 3" with only the next
    // button enabled, and page_ 2 shows "3 / 3" with only the previous one.
    PreviousPageButton->setEnabled(page_ > 0);
    NextPageButton->setEnabled(page_ + 1 < pageCount_);
    PageLabel->setText(QStringLiteral("%1 / %2").arg(page_ + 1).arg(pageCount_));
}

void TFPreview::GoToPage(int page) {
    // Out-of-range numbers are ignored, not clamped, which keeps page_ a valid index for the pages
    // composer; asking for the current page costs no redraw.
    if (page < 0 || page >= pageCount_ || page == page_) {
        return;
    }
    page_ = page;
    ShowPageControls();
    ComposePage();
}

void TFPreview::SetZoom(double zoom) {
    // From 1.0, nine steps in give about 7.45 and the tenth, 9.31, is cut to 8. The next step out
    // then gives 6.4, not 7.45.
    zoom_ = std::clamp(zoom, SmallestZoom, LargestZoom);
    FormResize();
}

int32_t TFPreview::PageHeightFor(int32_t width) {
    return R(width / SheetProportion);
}

QSize TFPreview::ReadableSize(const QScreen* screen) {
    if (screen == nullptr) {
        return DesignedSize;
    }
    const QSize available = screen->availableGeometry().size();
    // The free area is applied last, so it wins over the designed size. 1920 x 1040 free gives
    // 1536 x 832; 640 x 400 free gives 512 x 320, raised to 632 x 453 and cut to 632 x 400.
    return (available * ReadableShare / 100).expandedTo(DesignedSize).boundedTo(available);
}

void TFPreview::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

// The scroll box keeps its distances to all four edges, OK and キャンセル to the right and bottom
// ones, the zoom and page controls to the bottom one; then the page follows.
void TFPreview::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Negative when the window is smaller than designed; the same sums then move the controls
    // inwards. At 832 x 553 the growth is 200 x 100: the scroll box becomes 832 x 517, OK moves to
    // (681, 524), and the zoom-out button to (240, 524).
    const QSize grown = size() - DesignedSize;
    ScrollBox1->setGeometry(DesignedScrollBox.adjusted(0, 0, grown.width(), grown.height()));
    Button1->move(DesignedOkButton.topLeft() + QPoint(grown.width(), grown.height()));
    Button2->move(DesignedCancelButton.topLeft() + QPoint(grown.width(), grown.height()));
    const std::pair<QWidget*, QRect> viewControls[] = {
        {ZoomOutButton, ZoomOutPlace}, {FitButton, FitPlace},
        {ZoomInButton, ZoomInPlace},   {PreviousPageButton, PreviousPagePlace},
        {PageLabel, PageLabelPlace},   {NextPageButton, NextPagePlace}};
    for (const auto& [control, place] : viewControls) {
        control->move(place.topLeft() + QPoint(0, grown.height()));
    }
    FormResize();
}

void TFPreview::FormShow() {
    // Draws what was set while the window was hidden; showing it again at an unchanged size need
    // not bring a resize that would do so.
    ComposePage();
}

// Image1 keeps its distance to the scroll box's right edge at zoom 1, and grows or shrinks
// with the zoom from there.
void TFPreview::FormResize() {
    // A window 832 wide gives 615 + 200 = 815 at zoom 1, and zoom 1.25 makes that about 1019.
    const int fitWidth = DesignedImageWidth + (width() - DesignedSize.width());
    // At least one pixel, because a very narrow window makes the fitted width zero or negative,
    // and a bitmap of such a size could not be painted on.
    const int32_t zoomedWidth = std::max<int32_t>(1, R(fitWidth * zoom_));
    Image1->resize(zoomedWidth, PageHeightFor(zoomedWidth));
    // The content must grow with the image, or the scroll bars would not reach the image's edges.
    scrollContent_->resize(ImageOrigin.x() + Image1->width() + RightGap(DesignedScrollBox),
                           ImageOrigin.y() + Image1->height() + ImageOrigin.y());
    ComposePage();
}

// The page on a fresh bitmap of Image1's size, at the screen's pixels per millimetre.
void TFPreview::ComposePage() {
    picture_ = QImage(Image1->size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the fill is needed even when a composer draws
    // afterwards.
    picture_.fill(Qt::white);
    if (composer_) {
        // The painter's scope ends before the bitmap is converted below, so painting is finished
        // by then.
        QPainter painter(&picture_);
        QtCanvas canvas(painter);
        // Zoom changes the width and height passed here but not the pixels per millimetre.
        composer_(canvas, picture_.width(), picture_.height(), PixelsPerMm(logicalDpiY()));
    }
    Image1->setPixmap(QPixmap::fromImage(picture_));
}
