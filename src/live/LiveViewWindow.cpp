/*
 * The dialog where the user shares the meter and picks the layout, the network and the text file.
 * Its controls ask LiveView for changes through its setters. showState() then redraws every widget
 * from LiveView's state; it runs after the dialog's own actions and on each LiveView::changed().
 * The checkboxes show the model rather than the click, so a request that fails or is cancelled
 * leaves the box unchecked. Errors from starting to share are shown in the status line, and the
 * meeting goes on.
 */
#include "live/LiveViewWindow.h"

#include "live/LiveView.h"
#include "live/QrCode.h"
#include "platform/Error.h"
#include "platform/Prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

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

    qrLabel = new QLabel(this);
    qrLabel->setAlignment(Qt::AlignCenter);
    qrLabel->setMinimumSize(200, 200);
    qrLabel->setAccessibleName(tr("QR code of the address"));
    layout->addWidget(qrLabel);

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

    connect(shareBox, &QCheckBox::toggled, this, [this](bool on) { share(on); });
    connect(networkBox, &QCheckBox::toggled, this,
            [this](bool on) { m_env.run([&] { m_live.setNetwork(on); }); });
    // A new layout changes only the address and its QR code, so redrawing is enough.
    connect(layoutBox, &QComboBox::currentIndexChanged, this, [this] { showState(); });
    connect(copyButton, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(addressEdit->text()); });
    connect(textFileBox, &QCheckBox::toggled, this, [this](bool on) {
        // Checking the box with no file set asks for one. If the user cancels, setWritesText gets
        // false, and showState() unchecks the box again.
        if (on && m_live.textFile().isEmpty())
            chooseTextFile();
        m_live.setWritesText(on && !m_live.textFile().isEmpty());
        showState();
    });
    connect(chooseButton, &QPushButton::clicked, this, [this] { chooseTextFile(); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(&m_live, &LiveView::changed, this, &LiveViewWindow::showState);
    showState();
}

void LiveViewWindow::share(bool on)
{
    // A port that cannot be had is told in the window; the meeting goes on.
    try {
        m_live.setSharing(on);
    } catch (const CorvaloError& e) {
        // This is set after any redraw the failed call caused through changed(), so the error is
        // the message left showing.
        statusLabel->setText(e.message());
        // Blocked so that unchecking the box does not call share(false) in turn.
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
    // An empty name means the choice was cancelled, and the file already set is kept.
    const QString name = m_env.prompts->saveFileName(this, dialog);
    if (!name.isEmpty())
        m_live.setTextFile(name);
    showState();
}

void LiveViewWindow::showState()
{
    // The signals are blocked while the boxes are set from LiveView, so that setting them calls
    // neither share(), setNetwork() nor setWritesText().
    const QSignalBlocker b1(shareBox), b2(networkBox), b3(textFileBox);
    shareBox->setChecked(m_live.sharing());
    networkBox->setChecked(m_live.network());
    textFileBox->setChecked(m_live.writesText());
    textFileEdit->setText(m_live.textFile());
    // The combo box's rows follow the order of LiveView::Layout (Full, Compact, Overlay), so the
    // row index is the enum's value; a new row must keep that order.
    const auto layout = static_cast<LiveView::Layout>(layoutBox->currentIndex());
    const QString address = m_live.address(layout);
    addressEdit->setText(address);
    addressEdit->setCursorPosition(0); // the address from its start: the host shows
    copyButton->setEnabled(!address.isEmpty());
    if (address.isEmpty()) {
        qrLabel->clear();
    } else {
        const QImage code = qrCodeImage(address, 4);
        qrLabel->setPixmap(QPixmap::fromImage(code));
    }
    // Without an address, both the code and its label are hidden, leaving no empty space for them.
    qrLabel->setVisible(!address.isEmpty());
    statusLabel->setText(m_live.status());
    // The QR code comes and goes: the window takes the size its contents need.
    if (isVisible())
        resize(size().expandedTo(sizeHint()));
}
