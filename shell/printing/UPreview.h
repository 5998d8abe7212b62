#pragma once

#include "graphics/Canvas.h"

#include <QDialog>
#include <QImage>

#include <cstdint>
#include <functional>

class QLabel;
class QScreen;
class QPushButton;
class QScrollArea;

// TFPreview: the print preview ("プレビュー"). The report page is drawn into Image1, whose width
// follows the window (times the zoom) and whose height keeps the proportions of a landscape
// A-series sheet; the page is composed again each time the window is shown and each time its
// size or zoom changes. Ctrl++ and Ctrl+- zoom in and out, Ctrl+0 fits the page to the width
// again; a preview of several pages (the whole class) steps through them with PgUp and PgDn or
// its ◀ ▶ buttons. OK and キャンセル only close the window.
class TFPreview : public QDialog {
    Q_OBJECT

public:
    // Draws the page on a canvas of width x height device pixels; the last argument is the
    // screen's pixels per millimetre.
    using PageComposer = std::function<void(Canvas&, int32_t, int32_t, float)>;
    // The same for page `page` (0-based) of several.
    using PagesComposer = std::function<void(int, Canvas&, int32_t, int32_t, float)>;

    explicit TFPreview(QWidget* parent = nullptr);

    // The page drawn from now on (at once while the window is shown); until one is given the
    // image stays white.
    void SetPageComposer(PageComposer composer);
    // `count` pages drawn from now on, starting with the first (at once while the window is
    // shown).
    void SetPages(int count, PagesComposer composer);

    // The page as last composed, and what composes it (for tests).
    const QImage& Picture() const { return picture_; }
    const PageComposer& Composer() const { return composer_; }
    int PageCount() const { return pageCount_; }
    int CurrentPage() const { return page_; }
    double Zoom() const { return zoom_; }

    // R(width / 1.414): the height of a page image `width` pixels wide.
    static int32_t PageHeightFor(int32_t width);
    // The size the window opens at when none is remembered: four fifths of the free area of
    // `screen`, not below the designed 632 x 453 nor beyond the free area.
    static QSize ReadableSize(const QScreen* screen);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    void CreateViewControls();
    void CreateViewKeys();
    void FormShow();
    void FormResize();
    void ComposePage();
    void SetZoom(double zoom);
    void GoToPage(int page);
    void ShowPageControls();

    PageComposer composer_;
    PagesComposer pages_;
    int pageCount_ = 1;
    int page_ = 0;
    double zoom_ = 1.0; // 1: the page as wide as the window allows
    QImage picture_;
    QScrollArea* ScrollBox1 = nullptr;
    QWidget* scrollContent_ = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* ZoomOutButton = nullptr;
    QPushButton* FitButton = nullptr;
    QPushButton* ZoomInButton = nullptr;
    QPushButton* PreviousPageButton = nullptr;
    QLabel* PageLabel = nullptr;
    QPushButton* NextPageButton = nullptr;
};
