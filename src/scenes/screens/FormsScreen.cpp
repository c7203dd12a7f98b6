/*
 * Adds the community rows to the side bar, and an object of their own for the form components;
 * each row runs a method of a component on that object.
 */
#include "app/forms/GoogleFormSubmit.h"
#include "app/forms/MailchimpFormSubmit.h"
#include "app/forms/SignUpOffer.h"
#include "app/forms/Solvarin.h"
#include "scenes/screens/Screens.h"

namespace aurelith {

void BuildForms(const Sidebar& sidebar) {
  // Apart from the side bar, whose closing would stop the posts.
  Object& owner = Object::Create("Forms");
  owner.Add<MailchimpFormSubmit>();
  auto& forms = owner.Add<GoogleFormSubmit>();

  // Returns the row's rect so that a caller can add to it, as the first row does with its
  // SignUpOffer.
  const auto addRow = [&](const IconShape& icon, const char* label, Action action) -> Rect& {
    return sidebar.AddRow(sidebar.community, icon, label, std::move(action)).Area();
  };
  addRow(Icons::kPerson, "Join the Lightworkers",
         Bind(forms, &GoogleFormSubmit::ShowFormIfNotAccredited))
      .Add<SignUpOffer>();
  addRow(Icons::kCircles, "About Solvarin", Bind(owner.Add<Solvarin>(), &Solvarin::OpenURL));
  addRow(Icons::kSignUp, "Join Solvarin", Bind(forms, &GoogleFormSubmit::ShowSolvarinForm));
  addRow(Icons::kCrown, "Master Level", Bind(forms, &GoogleFormSubmit::localShowMasterLevelForm));
  addRow(Icons::kEnvelope, "Contact us", Bind(forms, &GoogleFormSubmit::ShowContactUsForm));
}

}  // namespace aurelith
