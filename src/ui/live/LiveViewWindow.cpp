/*
 * Builds the non-modal Live View dialog and keeps it in step with a LiveView object. The
 * constructor makes the controls and wires them: the share, network, text-file and speaking-shares
 * options go straight to LiveView, while every page option only calls showState. showState is the
 * one place the window is filled from LiveView, and it also runs on LiveView::changed. The page
 * options are never stored by this window: pageOptions reads them from the boxes each time
 * showState builds the address. The first show places the dialog beside its parent, and later
 * growth moves it off the parent again.
 */
#include "live/LiveViewWindow.h"

#include "live/LiveView.h"
#include "live/QrCode.h"
#include "platform/Error.h"
#include "platform/Prompts.h"
#include "platform/WindowPlacement.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

LiveViewWindow::LiveViewWindow(LiveView& live, const AppEnv& env, QWidget* parent)
    : QDialog(parent), m_live(live), m_env(env)
{
    setWindowTitle(tr("Live View"));
    auto* layout = new QVBoxLayout(this);

    shareBox = new QCheckBox(tr("Share the meter"), this);
    layout->addWidget(shareBox);
    auto* what = new QLabel(tr("Viewers see the time, the cost, whether the meter runs, and in an "
                               "agenda meeting the item being timed with its budget. Never the "
                               "attendees' names, their hourly costs or the meeting's file."),
                            this);
    what->setWordWrap(true);
    layout->addWidget(what);

    auto* form = new QFormLayout;
    layoutBox = new QComboBox(this);
    layoutBox->addItem(tr("Full"));
    layoutBox->addItem(tr("Compact"));
    layoutBox->addItem(tr("Overlay (transparent, for a streaming program)"));
    form->addRow(tr("&Layout:"), layoutBox);
    addressEdit = new QLineEdit(this);
    addressEdit->setReadOnly(true);
    auto* addressRow = new QHBoxLayout;
    addressRow->addWidget(addressEdit, 1);
    copyButton = new QPushButton(tr("Copy Address"), this);
    addressRow->addWidget(copyButton);
    // A row of two widgets takes its caption's buddy by hand: a layout cannot be one.
    auto* addressCaption = new QLabel(tr("&Address:"), this);
    addressCaption->setBuddy(addressEdit);
    form->addRow(addressCaption, addressRow);
    layout->addLayout(form);

    auto* page = new QGroupBox(tr("The page"), this);
    auto* pageLayout = new QVBoxLayout(page);
    auto* parts = new QHBoxLayout;
    showTimeBox = new QCheckBox(tr("Time"), page);
    showCostBox = new QCheckBox(tr("Cost"), page);
    showItemBox = new QCheckBox(tr("Agenda item"), page);
    showStateBox = new QCheckBox(tr("Running or paused"), page);
    for (QCheckBox* box : {showTimeBox, showCostBox, showItemBox, showStateBox}) {
        box->setChecked(true);
        parts->addWidget(box);
    }
    parts->addStretch();
    pageLayout->addLayout(parts);
    auto* pageForm = new QFormLayout;
    cornerBox = new QComboBox(page);
    cornerBox->addItems({tr("Bottom left"), tr("Bottom right"), tr("Top left"), tr("Top right")});
    pageForm->addRow(tr("Overlay &corner:"), cornerBox);
    scaleBox = new QComboBox(page);
    // Each item carries its percentage as data, which pageOptions reads back with currentData, so
    // the list's order is free.
    for (const int percent : scalePercents())
        scaleBox->addItem(tr("%1 %").arg(percent), percent);
    // The list's index of 100 is 2, so the dialog opens at "100 %".
    scaleBox->setCurrentIndex(int(scalePercents().indexOf(100)));
    pageForm->addRow(tr("&Size:"), scaleBox);
    themeBox = new QComboBox(page);
    themeBox->addItems({tr("As the desktop"), tr("Light"), tr("Dark")});
    pageForm->addRow(tr("C&olours:"), themeBox);
    pageLayout->addLayout(pageForm);
    hideStoppedBox = new QCheckBox(tr("Show nothing while the meter is stopped"), page);
    pageLayout->addWidget(hideStoppedBox);
    speakingSharesBox = new QCheckBox(tr("Speaking shares, without names"), page);
    speakingSharesBox->setObjectName(QStringLiteral("speakingSharesBox"));
    pageLayout->addWidget(speakingSharesBox);
    // The QR code beside the page's options, not under them: the window
    // stays low enough for a laptop's screen at 150 %.
    auto* pageRow = new QHBoxLayout;
    pageRow->addWidget(page, 1);
    qrLabel = new QLabel(this);
    qrLabel->setAlignment(Qt::AlignCenter);
    qrLabel->setMinimumSize(200, 200);
    qrLabel->setAccessibleName(tr("QR code of the address"));
    pageRow->addWidget(qrLabel);
    layout->addLayout(pageRow);

    networkBox = new QCheckBox(tr("Let other computers on the network see it"), this);
    layout->addWidget(networkBox);

    textFileBox = new QCheckBox(tr("Also write the figures to a text file"), this);
    layout->addWidget(textFileBox);
    auto* fileRow = new QHBoxLayout;
    textFileEdit = new QLineEdit(this);
    textFileEdit->setReadOnly(true);
    textFileEdit->setAccessibleName(tr("Text file"));
    fileRow->addWidget(textFileEdit, 1);
    chooseButton = new QPushButton(tr("Choose..."), this);
    fileRow->addWidget(chooseButton);
    layout->addLayout(fileRow);

    statusLabel = new QLabel(this);
    statusLabel->setWordWrap(true);
    statusLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(statusLabel);

    closeButton = new QPushButton(tr("Close"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);

    // Sharing goes through share() so that a failure can uncheck the box and show its message.
    connect(shareBox, &QCheckBox::toggled, this, [this](bool on) { share(on); });
    connect(networkBox, &QCheckBox::toggled, this,
            [this](bool on) { m_env.run([&] { m_live.setNetwork(on); }); });
    connect(layoutBox, &QComboBox::currentIndexChanged, this, [this] { showState(); });
    for (QCheckBox* box : {showTimeBox, showCostBox, showItemBox, showStateBox, hideStoppedBox})
        connect(box, &QCheckBox::toggled, this, [this] { showState(); });
    for (QComboBox* box : {cornerBox, scaleBox, themeBox})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { showState(); });
    connect(copyButton, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(addressEdit->text()); });
    // Turning the option on with no file set opens the chooser first; if the user cancels, the
    // file stays empty, writing is set off and showState unchecks the box again.
    connect(textFileBox, &QCheckBox::toggled, this, [this](bool on) {
        if (on && m_live.textFile().isEmpty())
            chooseTextFile();
        m_live.setWritesText(on && !m_live.textFile().isEmpty());
        showState();
    });
    connect(chooseButton, &QPushButton::clicked, this, [this] { chooseTextFile(); });
    connect(speakingSharesBox, &QCheckBox::toggled, this,
            [this](bool on) { m_live.setSpeakingShares(on); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    // Changes made to LiveView from elsewhere, and its status, reach the window through this
    // signal.
    connect(&m_live, &LiveView::changed, this, &LiveViewWindow::showState);
    // Fills the window once before it is shown; it is not visible yet, so nothing is resized, but
    // m_wanted records the starting size.
    showState();
}

QList<int> LiveViewWindow::scalePercents()
{
    return {50, 75, 100, 125, 150, 200, 300};
}

LiveView::PageOptions LiveViewWindow::pageOptions() const
{
    LiveView::PageOptions o;
    // The layout, corner and theme casts rely on each combo box's items being added in the order
    // of its enum's values.
    o.layout = static_cast<LiveView::Layout>(layoutBox->currentIndex());
    o.time = showTimeBox->isChecked();
    o.cost = showCostBox->isChecked();
    o.item = showItemBox->isChecked();
    o.state = showStateBox->isChecked();
    o.corner = static_cast<LiveView::Corner>(cornerBox->currentIndex());
    o.scalePercent = scaleBox->currentData().toInt();
    o.theme = static_cast<LiveView::Theme>(themeBox->currentIndex());
    o.hideStopped = hideStoppedBox->isChecked();
    return o;
}

void LiveViewWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Placed only on the first show; showing it again keeps wherever the user left it.
    if (!m_placed) {
        m_placed = true;
        placeBesideParent();
    }
}

void LiveViewWindow::placeBesideParent()
{
    // A hidden or missing parent gives no frame to place against, so the dialog stays where the
    // window system put it.
    if (parentWidget() && parentWidget()->isVisible())
        placeBeside(*this, parentWidget()->frameGeometry());
}

void LiveViewWindow::share(bool on)
{
    // A port that cannot be had is told in the window; the meeting goes on.
    try {
        m_live.setSharing(on);
    } catch (const CorvaloError& e) {
        statusLabel->setText(e.message());
        // Blocked so that unchecking does not emit toggled and call share(false) again; the return
        // skips showState, which would replace the error with LiveView's status.
        const QSignalBlocker block(shareBox);
        shareBox->setChecked(false);
        return;
    }
    showState();
}

void LiveViewWindow::chooseTextFile()
{
    Prompts::FileDialog dialog;
    dialog.filter = tr("Text files (*.txt)|*.txt|All files (*.*)|*.*");
    dialog.defaultExt = QStringLiteral("txt");
    dialog.overwritePrompt = true;
    dialog.initialName = m_live.textFile();
    const QString name = m_env.prompts->saveFileName(this, dialog);
    // A cancelled dialog gives an empty name, and the previous file is kept.
    if (!name.isEmpty())
        m_live.setTextFile(name);
    showState();
}

void LiveViewWindow::showState()
{
    // Setting these boxes from LiveView must not fire their toggled handlers, which would send the
    // same values back to LiveView or open the file chooser.
    const QSignalBlocker b1(shareBox), b2(networkBox), b3(textFileBox), b4(speakingSharesBox);
    speakingSharesBox->setChecked(m_live.speakingShares());
    shareBox->setChecked(m_live.sharing());
    networkBox->setChecked(m_live.network());
    textFileBox->setChecked(m_live.writesText());
    textFileEdit->setText(m_live.textFile());
    const LiveView::PageOptions options = pageOptions();
    // The corner is only enabled for the overlay layout, the third item of layoutBox.
    cornerBox->setEnabled(options.layout == LiveView::Layout::Overlay);
    const QString address = m_live.address(options);
    addressEdit->setText(address);
    addressEdit->setCursorPosition(0); // the address from its start: the host shows
    // The whole address shows, as far as the screen allows.
    const QFontMetrics metrics(addressEdit->font());
    // Room for the caption and the copy button beside it.
    const int room = screen() ? screen()->availableGeometry().width() - 240 : 800;
    addressEdit->setMinimumWidth(
        std::min(room, metrics.horizontalAdvance(address) + 4 * metrics.averageCharWidth()));
    copyButton->setEnabled(!address.isEmpty());
    // An empty address hides the QR code and disables Copy, so neither offers anything to open.
    if (address.isEmpty()) {
        qrLabel->clear();
    } else {
        const QImage code = qrCodeImage(address, 4);
        qrLabel->setPixmap(QPixmap::fromImage(code));
    }
    qrLabel->setVisible(!address.isEmpty());
    statusLabel->setText(m_live.status());
    // The QR code comes and goes: the window takes the size its contents
    // need, both ways, and stays off the main window.
    layout()->activate();
    const QSize wanted = sizeHint().expandedTo(minimumSizeHint());
    // Resized only when the contents ask for a different size than last time, so repeated changed
    // signals do not undo a size the user chose; if the new size now overlaps the main window, the
    // dialog is moved beside it again.
    if (isVisible() && wanted != m_wanted) {
        resize(wanted);
        if (parentWidget() && frameGeometry().intersects(parentWidget()->frameGeometry()))
            placeBesideParent();
    }
    // Recorded even while hidden, so the first change after showing is measured against the last
    // fill.
    m_wanted = wanted;
}
