#include "app/ClickCounter.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace ow::app {

void ClickCounter::Start() {
  if (auto* button = GetComponent<Button>()) button->onClick.AddListener([this] { OnButtonClick(); });
  Show();
}

void ClickCounter::OnButtonClick() {
  ++_clicks;
  Show();
}

void ClickCounter::Show() {
  if (label) label->SetText(Format("Clicks: {0}", _clicks));
}

}  // namespace ow::app
