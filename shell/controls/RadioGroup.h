#pragma once

#include <QGroupBox>
#include <QStringList>

#include <vector>

class QRadioButton;

// A captioned box of radio items, one of them chosen. The group is one stop in the tab order
// (its chosen item takes the focus); Click is signalled whenever the chosen item changes,
// by the user or by SetItemIndex.
class TRadioGroup : public QGroupBox {
    Q_OBJECT

public:
    TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    QRadioButton* Item(int index) const { return items_.at(static_cast<size_t>(index)); }
    int ItemCount() const { return static_cast<int>(items_.size()); }

signals:
    void Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ItemToggled(int index, bool checked);
    void UpdateTabStop();

    std::vector<QRadioButton*> items_;
    int itemIndex_ = -1;
};
