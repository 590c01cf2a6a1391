#include "platform/DeferredIcon.h"

#include <QIconEngine>
#include <QPainter>

#include <memory>

namespace
{

// The icon made on first use, shared by every copy of the engine (QIcon copies
// its engine on write).
struct Made {
    std::function<QIcon()> make;
    QIcon icon;
    bool done = false;

    const QIcon& get()
    {
        if (!done) {
            done = true;
            icon = make();
            make = nullptr;
        }
        return icon;
    }
};

class DeferredEngine : public QIconEngine
{
public:
    explicit DeferredEngine(std::shared_ptr<Made> made) : m_made(std::move(made)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        m_made->get().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_made->get().pixmap(size, 1.0, mode, state);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        // `size` is in device pixels; the icon is asked in logical ones.
        const QSize logical(qRound(size.width() / scale), qRound(size.height() / scale));
        return m_made->get().pixmap(logical, scale, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_made->get().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_made->get().availableSizes(mode, state);
    }

    // Asking whether the icon is empty must not make it: callers check this
    // when the icon is set.
    bool isNull() override { return false; }

    QString key() const override { return QStringLiteral("deferred"); }
    QIconEngine* clone() const override { return new DeferredEngine(m_made); }

private:
    std::shared_ptr<Made> m_made;
};

} // namespace

namespace DeferredIcon {

QIcon make(std::function<QIcon()> make)
{
    auto made = std::make_shared<Made>();
    made->make = std::move(make);
    return QIcon(new DeferredEngine(std::move(made)));
}

QIcon fromFile(const QString& path)
{
    return make([path] { return QIcon(path); });
}

} // namespace DeferredIcon
