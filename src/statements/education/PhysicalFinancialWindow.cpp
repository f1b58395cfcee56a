/*
 * Holds three buttons that hand their action to the form and a progress bar that the form's
 * recomputation advances. While the window exists it stands in as the services' progress, and the
 * destructor puts the previous one back. After each action the bar is reset to empty.
 */
#include "PhysicalFinancialWindow.h"

#include "PhysicalFinancialForm.h"
#include "PhysicalFinancialTypingWindow.h"

#include "main/TitleStrip.h"
#include "typed/GuardedAction.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace veror {
namespace {

QPushButton* button(const QString& caption, const QString& name)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAutoDefault(false);
    // Gives the three buttons equal height; autoDefault is off so Enter presses none of them.
    button->setMinimumHeight(36);
    return button;
}

}  // namespace

PhysicalFinancialWindow::PhysicalFinancialWindow(PhysicalFinancialForm& form, QWidget* parent,
                                                 ErrorHandler errorHandler)
    : QDialog(parent), m_form(form), m_errorHandler(std::move(errorHandler)),
      m_previousProgress(form.services().progress), m_progress(new QProgressBar)
{
    setWindowTitle(form.basis().windowTitle.trimmed());
    m_progress->setTextVisible(false);
    resetProgress();

    QPushButton* show = button(u"Exibir"_s, u"BTNVISUALIZAR"_s);
    QPushButton* type = button(u"Digitar"_s, u"SpeedButton3"_s);
    QPushButton* recompute = button(u"Recalcular"_s, u"btncalcular"_s);
    connect(show, &QPushButton::clicked, this,
            [this] { typed::runGuarded(m_errorHandler, [this] { BTNVISUALIZARClick(); }); });
    connect(type, &QPushButton::clicked, this,
            [this] { typed::runGuarded(m_errorHandler, [this] { SpeedButton3Click(); }); });
    connect(recompute, &QPushButton::clicked, this,
            [this] { typed::runGuarded(m_errorHandler, [this] { btncalcularClick(); }); });

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {show, type, recompute})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new TitleStrip(form.basis().windowTitle));
    layout->addLayout(buttons, 1);
    layout->addWidget(m_progress);
    setFixedSize(440, 170);
    // Set last, after the init list saved the previous progress for the destructor.
    form.services().progress = this;
}

PhysicalFinancialWindow::~PhysicalFinancialWindow()
{
    m_form.services().progress = m_previousProgress;
}

void PhysicalFinancialWindow::BTNVISUALIZARClick()
{
    m_form.SpeedButton1Click();
    resetProgress();
}

void PhysicalFinancialWindow::btncalcularClick()
{
    m_form.btncalcularClick();
    resetProgress();
}

void PhysicalFinancialWindow::SpeedButton3Click()
{
    m_form.prepareTyping();
    resetProgress();
    // Runs modally after prepareTyping and resetProgress.
    PhysicalFinancialTypingWindow typing(m_form, this);
    typing.exec();
}

void PhysicalFinancialWindow::start(const QString&, int steps)
{
    // Zero steps would give 0..0, which QProgressBar shows as a busy bar; max keeps at least 0..1.
    m_progress->setRange(0, std::max(steps, 1));
    m_progress->setValue(0);
    // Repaints the bar without letting clicks start another action mid-computation.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void PhysicalFinancialWindow::step(int done)
{
    // Steps past the range are held at the maximum.
    m_progress->setValue(std::min(done, m_progress->maximum()));
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void PhysicalFinancialWindow::resetProgress()
{
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
}

}  // namespace veror
