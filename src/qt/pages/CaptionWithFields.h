#pragma once
// A caption laid out with gaps of blanks for fields ("Quersummen von      bis      im Tipp
// zulassen"): the fields sit over the gaps, so the sentence reads with its values in place. A
// caption without enough gaps (another language) shows the fields after it.
#include <QLabel>
#include <QWidget>
#include <vector>

namespace zw::qt {

class CaptionWithFields : public QWidget {
public:
    CaptionWithFields(QLabel* caption, std::vector<QWidget*> fields);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The pixel ranges of the runs of three or more blanks in the caption.
    std::vector<std::pair<int, int>> gaps() const;
    void place();

    QLabel* m_caption;
    std::vector<QWidget*> m_fields;
};

}  // namespace zw::qt
