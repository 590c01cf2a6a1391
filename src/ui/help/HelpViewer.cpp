/*
 * Shows help pages compiled into the resources in a window with Contents, Back and Forward
 * buttons, a list of topics and a text browser. Each page is looked up in the language's folder
 * first. The browser does not follow links itself: followLink keeps help pages in the viewer and
 * hands any other address to the environment's shell. When the browser's source changes,
 * pageChanged sets the window title and quietly selects the matching topic. The first show places
 * the window over the window that asked for help.
 */
#include "help/HelpViewer.h"

#include "settings/Translations.h"
#include "platform/Shell.h"
#include "platform/WindowPlacement.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QListWidget>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

QString helpTitle()
{
    return HelpViewer::tr("Corvalo Help");
}

// The page in the language the program speaks, else the English one.
QUrl helpUrl(const char* file)
{
    // With language "de", "agenda.html" is tried as ":/help/de/agenda.html". If that file is
    // missing, or there is no language, the result is "qrc:/help/agenda.html". The ':' path is the
    // form QFileInfo reads; the "qrc:" URL is the form the browser loads.
    const QString language = Translations::language();
    if (!language.isEmpty()) {
        const QString translated = QStringLiteral("/help/%1/").arg(language) + QLatin1String(file);
        if (QFileInfo::exists(QLatin1Char(':') + translated))
            return QUrl(QStringLiteral("qrc:") + translated);
    }
    return QUrl(QStringLiteral("qrc:/help/") + QLatin1String(file));
}

QString resourceText(const QString& path)
{
    QFile file(path);
    // A resource that cannot be opened gives an empty text, so its title or style sheet is empty.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A page's title is the one in its own <title>, so the list of topics and
// the pages never disagree.
QString pageTitle(const QUrl& page)
{
    // Each page is parsed once when the viewer is built, only to read its title.
    QTextDocument doc;
    doc.setHtml(resourceText(QLatin1Char(':') + page.path()));
    return doc.metaInformation(QTextDocument::DocumentTitle);
}

QUrl withoutFragment(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveFragment);
}

} // namespace

HelpViewer::HelpViewer(const AppEnv& env, QWidget* owner) : QWidget(owner, Qt::Window), m_env(env)
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(helpTitle());
    resize(860, 620);

    auto toolButton = [this](const QString& text, const QIcon& icon) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setIcon(icon);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        return b;
    };
    m_home = toolButton(tr("Contents"), QIcon(QStringLiteral(":/menu/4.svg")));
    m_back = toolButton(tr("Back"), style()->standardIcon(QStyle::SP_ArrowBack));
    m_back->setEnabled(false);
    m_forward = toolButton(tr("Forward"), style()->standardIcon(QStyle::SP_ArrowForward));
    m_forward->setEnabled(false);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(m_home);
    bar->addWidget(m_back);
    bar->addWidget(m_forward);
    bar->addStretch(1);

    m_topics = new QListWidget;
    m_topics->setObjectName(QStringLiteral("HelpTopics"));
    for (const QUrl& page : pages()) {
        // The contents page is always listed as "Contents", whatever its own title is.
        const QString title = page == contentsPage() ? tr("Contents") : pageTitle(page);
        auto* item = new QListWidgetItem(title, m_topics);
        item->setData(Qt::UserRole, page);
    }

    m_browser = new QTextBrowser;
    m_browser->setObjectName(QStringLiteral("HelpPage"));
    // Links are followed here: pages of the help stay in the viewer, web
    // addresses go to the user's browser.
    m_browser->setOpenLinks(false);
    // The pages' colours are chosen for a white page: it stays white on a
    // dark desktop too, so every text keeps its contrast.
    {
        QPalette p = m_browser->palette();
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::Text, QColor(0x1a, 0x1a, 0x1a));
        m_browser->setPalette(p);
    }
    // The style sheet is set before any page loads, so it applies to every page loaded later.
    m_browser->document()->setDefaultStyleSheet(resourceText(QStringLiteral(":/help/help.css")));

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(m_topics);
    splitter->addWidget(m_browser);
    // Any extra width goes to the page, not the list.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({200, 660});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(bar);
    layout->addWidget(splitter, 1);

    connect(m_home, &QToolButton::clicked, this, &HelpViewer::showContents);
    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    // Back and Forward are enabled only while the browser has history in that direction.
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpViewer::followLink);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpViewer::pageChanged);
    auto openTopic = [this](QListWidgetItem* item) { open(item->data(Qt::UserRole).toUrl()); };
    // Activation covers the keyboard and double clicks, and a click covers a single click. A
    // repeated request for the page already shown does not reload it, because of the check in
    // open.
    connect(m_topics, &QListWidget::itemActivated, this, openTopic);
    connect(m_topics, &QListWidget::itemClicked, this, openTopic);

    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    new QShortcut(QKeySequence::Back, this, m_browser, &QTextBrowser::backward);
    new QShortcut(QKeySequence::Forward, this, m_browser, &QTextBrowser::forward);
}

QUrl HelpViewer::contentsPage()
{
    return helpUrl("index.html");
}

// Context numbers with no page of their own fall through to the table of contents.
QUrl HelpViewer::contextPage(int number)
{
    switch (number) {
    case AttendeesTopic:
        return helpUrl("attendees.html");
    case AgendaTopic:
        return helpUrl("agenda.html");
    default:
        return contentsPage();
    }
}

QList<QUrl> HelpViewer::pages()
{
    // The order of this list is the order of the topic list.
    return {contentsPage(),          helpUrl("attendees.html"),    helpUrl("agenda.html"),
            helpUrl("meter.html"),   helpUrl("agenda-meter.html"), helpUrl("warnings.html"),
            helpUrl("summary.html"), helpUrl("history.html"),      helpUrl("options.html"),
            helpUrl("live.html"),    helpUrl("files.html"),        helpUrl("export.html"),
            helpUrl("speaking.html")};
}

void HelpViewer::showContents()
{
    open(contentsPage());
}

void HelpViewer::showContext(int number)
{
    open(contextPage(number));
}

QUrl HelpViewer::currentPage() const
{
    return m_browser->source();
}

void HelpViewer::open(const QUrl& page)
{
    // The page is reloaded only when it is a different page or when an anchor is asked for. For
    // example, with "agenda.html#x" shown, opening "agenda.html" compares equal without fragments
    // and carries none, so the scroll position and history stay as they are.
    if (withoutFragment(m_browser->source()) != withoutFragment(page) || page.hasFragment())
        m_browser->setSource(page);
    // A minimized window is restored, then raised and activated so the page asked for comes to the
    // front.
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void HelpViewer::followLink(const QUrl& link)
{
    // A relative link such as "agenda.html" is resolved against the current qrc page, so it stays
    // in the same language folder.
    const QUrl target = m_browser->source().resolved(link);
    if (target.scheme() == QLatin1String("qrc")) {
        m_browser->setSource(target);
        return;
    }
    // Every scheme other than qrc leaves the viewer.
    openWebAddress(m_env, target.toString());
}

void HelpViewer::pageChanged(const QUrl& source)
{
    const QString title = m_browser->documentTitle();
    // A page titled "Agenda" gives "Agenda - " followed by the help title; a page with no title,
    // or with the help title itself, shows only the help title.
    setWindowTitle(title.isEmpty() || title == helpTitle()
                       ? helpTitle()
                       : QStringLiteral("%1 - %2").arg(title, helpTitle()));
    // The fragment is dropped so that a jump to an anchor still matches its topic.
    const QUrl page = withoutFragment(source);
    // Blocks the list's signals while the row is moved, so the selection change does not reach any
    // connected slot.
    const QSignalBlocker quiet(m_topics);
    for (int i = 0; i < m_topics->count(); ++i) {
        if (m_topics->item(i)->data(Qt::UserRole).toUrl() == page) {
            m_topics->setCurrentRow(i);
            return;
        }
    }
    // A page that is not in the list leaves no topic selected.
    m_topics->clearSelection();
}

void HelpViewer::showEvent(QShowEvent* event)
{
    // The first time, over the middle of the window that asked for help and
    // never larger than its screen (a laptop at 150 %): the pages wrap and
    // scroll.
    if (!m_placed) {
        // Set first, so that later shows keep wherever the user moved or sized the window.
        m_placed = true;
        QWidget* owner = parentWidget();
        placeOnScreen(*this, size(),
                      owner && owner->isVisible() ? owner->frameGeometry() : QRect());
    }
    QWidget::showEvent(event);
}
