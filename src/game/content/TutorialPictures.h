#pragma once
// The tutorial's pictures, one per mode, and the controller pictures of the main mode, under
// "UI/TutorialImage/" (the "_JP" names are the pictures the Japanese tutorial shows).

namespace game::content {

void RegisterTutorialPictures();

}  // namespace game::content
