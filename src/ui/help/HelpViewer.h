#pragma once

#include "platform/AppEnv.h"

#include <QUrl>
#include <QWidget>

class QListWidget;
class QTextBrowser;
class QToolButton;

// The program's own help viewer: a window owned by the main window that shows
// the help pages compiled into the program, with a list of topics beside them.
// Help is asked for at the table of contents or at a topic by context number.
class HelpViewer : public QWidget
{
    Q_OBJECT
public:
    // The context numbers the pages of the main window ask for.
    static constexpr int AttendeesTopic = 40;
    static constexpr int AgendaTopic = 80;

    // A link that leaves the help (a web address) opens through the
    // environment's shell, like every other link of the program.
    explicit HelpViewer(const AppEnv& env, QWidget* owner = nullptr);

    void showContents();
    // A number no topic is mapped to shows the table of contents.
    void showContext(int number);
    QUrl currentPage() const;

    static QUrl contentsPage();
    static QUrl contextPage(int number);
    // Every page of the help, the table of contents first.
    static QList<QUrl> pages();

    QTextBrowser* browser() const { return m_browser; }
    QListWidget* topics() const { return m_topics; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void open(const QUrl& page);
    void followLink(const QUrl& link);
    // Told the new page while the browser still reports the old one as its source.
    void pageChanged(const QUrl& source);

    const AppEnv m_env;
    QTextBrowser* m_browser = nullptr;
    QListWidget* m_topics = nullptr;
    QToolButton* m_back = nullptr;
    QToolButton* m_forward = nullptr;
    QToolButton* m_home = nullptr;
    bool m_placed = false;
};
