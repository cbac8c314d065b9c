#include "qt/pages/CaptionWithFields.h"

#include <QEvent>
#include <algorithm>

namespace zw::qt {

namespace {
constexpr int kMinimumGap = 3;  // blanks
constexpr int kSpacing = 6;     // pixels between caption and fields without gaps
}  // namespace

CaptionWithFields::CaptionWithFields(QLabel* caption, std::vector<QWidget*> fields)
    : m_caption(caption), m_fields(std::move(fields)) {
    m_caption->setParent(this);
    m_caption->setWordWrap(false);
    m_caption->installEventFilter(this);
    for (QWidget* field : m_fields) {
        field->setParent(this);
        field->raise();
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    place();
}

std::vector<std::pair<int, int>> CaptionWithFields::gaps() const {
    const QString text = m_caption->text();
    const QFontMetrics metrics = m_caption->fontMetrics();
    std::vector<std::pair<int, int>> found;
    int i = 0;
    while (i < text.size()) {
        if (text[i] != ' ') {
            ++i;
            continue;
        }
        int end = i;
        while (end < text.size() && text[end] == ' ')
            ++end;
        if (end - i >= kMinimumGap)
            found.emplace_back(metrics.horizontalAdvance(text.left(i)),
                               metrics.horizontalAdvance(text.left(end)));
        i = end;
    }
    return found;
}

QSize CaptionWithFields::sizeHint() const {
    const QSize caption = m_caption->sizeHint();
    int height = caption.height();
    int width = caption.width();
    const bool inGaps = gaps().size() >= m_fields.size();
    for (QWidget* field : m_fields) {
        height = std::max(height, field->sizeHint().height());
        if (!inGaps)
            width += kSpacing + field->sizeHint().width();
    }
    return {width, height};
}

void CaptionWithFields::place() {
    const QSize size = sizeHint();
    const QSize caption = m_caption->sizeHint();
    m_caption->setGeometry(0, (size.height() - caption.height()) / 2, caption.width(),
                           caption.height());
    const auto found = gaps();
    const bool inGaps = found.size() >= m_fields.size();
    int x = caption.width() + kSpacing;
    for (std::size_t k = 0; k < m_fields.size(); ++k) {
        QWidget* field = m_fields[k];
        const QSize hint = field->sizeHint();
        int left = x;
        if (inGaps) {
            // Centred in its gap; never over the words beside it when the gap is narrow.
            const auto [start, end] = found[k];
            left = start + std::max(0, (end - start - hint.width()) / 2);
        } else {
            x += hint.width() + kSpacing;
        }
        field->setGeometry(left, (size.height() - hint.height()) / 2, hint.width(), hint.height());
    }
    updateGeometry();
}

bool CaptionWithFields::event(QEvent* event) {
    // A caption changed while its page was hidden asks for no layout: place on showing too.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::FontChange ||
        event->type() == QEvent::Polish || event->type() == QEvent::Show)
        place();
    return QWidget::event(event);
}

bool CaptionWithFields::eventFilter(QObject* watched, QEvent* event) {
    // A new caption (another language) or font moves the fields.
    if (watched == m_caption &&
        (event->type() == QEvent::FontChange || event->type() == QEvent::Resize))
        place();
    return QWidget::eventFilter(watched, event);
}

}  // namespace zw::qt
