#pragma once

#include "graphics/Canvas.h"

#include <QDialog>
#include <QImage>

#include <cstdint>
#include <functional>

class QLabel;
class QPushButton;
class QScrollArea;

// TFPreview: the print preview ("プレビュー"). The report page is drawn into Image1, whose width
// follows the window and whose height keeps the proportions of a landscape A-series sheet; the
// page is composed again each time the window is shown and each time its size changes. Both
// buttons only close the window.
class TFPreview : public QDialog {
    Q_OBJECT

public:
    // Draws the page on a canvas of width x height device pixels; the last argument is the
    // screen's pixels per millimetre.
    using PageComposer = std::function<void(Canvas&, int32_t, int32_t, float)>;

    explicit TFPreview(QWidget* parent = nullptr);

    // The page drawn from now on (at once while the window is shown); until one is given the
    // image stays white.
    void SetPageComposer(PageComposer composer);

    // The page as last composed, and what composes it (for tests).
    const QImage& Picture() const { return picture_; }
    const PageComposer& Composer() const { return composer_; }

    // R(width / 1.414): the height of a page image `width` pixels wide.
    static int32_t PageHeightFor(int32_t width);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    void FormShow();
    void FormResize();
    void ComposePage();

    PageComposer composer_;
    QImage picture_;
    QScrollArea* ScrollBox1 = nullptr;
    QWidget* scrollContent_ = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
};
