// The game's own text control for read-outs and headlines: a label that can
// draw a one-pixel relief or a drop shadow behind its text, and tells when
// the pointer leaves it.
#pragma once

#include <cstdint>
#include <functional>

#include "toolkit/label.h"

namespace tarnu {

enum class T3DEffect : std::uint8_t { Normal3d = 0, Resit3d = 1, Raised3d = 2, Shadowed3d = 3 };

struct ShadedLabelSettings {
  tk::Font font;
  T3DEffect style = T3DEffect::Normal3d;
  bool shadeLTSet = false;  // every layout of the game says false
  tk::Alignment alignment = tk::Alignment::Left;
};

class TmyLabel3d : public tk::Label {
 public:
  TmyLabel3d(tk::Container& parent, std::string name, tk::Rect bounds, std::string caption, ShadedLabelSettings s);

  std::function<void(TmyLabel3d& sender)> OnMouseOut;

  T3DEffect AStyle3D() const { return style_; }
  tk::Color AShadeRightBottom() const { return shadeRightBottom_; }
  tk::Color AShadeLeftTop() const { return shadeLeftTop_; }
  int AHShadeOffSet() const { return hShadeOffset_; }
  int AVShadeOffSet() const { return vShadeOffset_; }
  bool AShadeLTSet() const { return shadeLTSet_; }

  void SetAStyle3D(T3DEffect v);
  void SetAShadeRightBottom(tk::Color v);
  void SetAShadeLeftTop(tk::Color v);
  void SetAHShadeOffSet(int v);
  void SetAVShadeOffSet(int v);
  void SetAShadeLTSet(bool v);

  void MouseMove(tk::Point p) override;

 protected:
  void PaintText(tk::Canvas& canvas, const tk::Rect& r) override;

 private:
  T3DEffect style_ = T3DEffect::Normal3d;
  tk::Color shadeRightBottom_ = tk::Color::FromBGR(8421504);
  tk::Color shadeLeftTop_ = tk::Color::FromBGR(16777215);
  tk::Color savedShadeLeftTop_ = tk::Color::FromBGR(16777215);
  int hShadeOffset_ = 5;
  int vShadeOffset_ = -5;
  bool shadeLTSet_ = false;
};

}  // namespace tarnu
