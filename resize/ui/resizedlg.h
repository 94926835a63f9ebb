#ifndef RESIZEDLG_H
#define RESIZEDLG_H

#include <QDialog>
#include <QList>
#include <QPair>
#include <QSize>

class QCheckBox;
class QComboBox;
class QProgressBar;
class QPushButton;
class QSpinBox;

// Asks for the new image size, by hand or by an aspect-ratio preset that is
// either grown (Maximize) or shrunk (Minimize) into. Created once and reused:
// each use calls setMinimumTargetSize, setImageSize, setSuggestedSize and
// exec, and reads targetSize after OK. Meanwhile it tells of every size it
// shows, for a live preview the user can switch off.
class ResizeDlg : public QDialog
{
    Q_OBJECT

public:
    explicit ResizeDlg(QWidget *parent = nullptr);

    void setImageSize(int width, int height);
    void setSuggestedSize(int width, int height);
    // Extent of the important marks; the spin boxes never go below it, nor
    // below 1. Takes effect at the next setImageSize.
    void setMinimumTargetSize(const QSize &size);
    // The width and height chosen.
    QSize targetSize() const;
    void setLivePreview(bool on);
    bool livePreview() const;
    // Shows that a preview is being computed.
    void setPreviewBusy(bool busy);
    bool previewBusy() const;

    QSpinBox *widthSpin;
    QSpinBox *heightSpin;
    QComboBox *presetCombo;
    QPushButton *maximizeBtn;
    QPushButton *minimizeBtn;
    QCheckBox *livePreviewBox;

signals:
    // Once for each new pair of values, also when a preset sets both.
    void targetSizeChanged(const QSize &size);
    void livePreviewToggled(bool on);
    // Where the dialog is on screen, frame included, whenever it shows,
    // moves or changes size: the preview keeps clear of it.
    void frameChanged(const QRect &frame);

public slots:
    void currentIndexChanged(int index);
    void updateSize();

private slots:
    void spinValueChanged();

protected:
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setSpinValues(const QSize &size);

    QProgressBar *busyBar;
    bool settingValues = false;
    QSize shownSize;

    QSize minimumTargetSize;
    QSize imageSize;
    QSize suggestedSize;
    // Aspect ratios, larger number first.
    QList<QPair<int, int>> presets;
};

#endif
