#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Field.h"
#include "engine/core/Object.h"

namespace engine {

/// Poses the parts of a figure. One state is current at a time, at first the first; a trigger
/// cross-fades to the state of its name. Poses count from where the parts stood at creation.
class Animator final : public Component {
 public:
  /// What one part does in a state: it holds an offset and swings about it. Several motions of one
  /// part add up.
  struct Motion {
    Ref<Object> part;
    Vec3 turn;         ///< Euler degrees about the part's own axes.
    Vec3 swing;        ///< Degrees to each side of `turn`.
    Vec3 shift;        ///< In the space of the part's parent.
    Vec3 sway;         ///< Units to each side of `shift`.
    float grow = 0;    ///< The share of its size by which the part swells and shrinks.
    float period = 2;  ///< Seconds for one swing there and back; 0 for none.
    float phase = 0;   ///< The share of a period by which it is ahead.

    static constexpr auto Fields() {
      return std::tuple{Field{"part", &Motion::part},     Field{"turn", &Motion::turn},
                        Field{"swing", &Motion::swing},   Field{"shift", &Motion::shift},
                        Field{"sway", &Motion::sway},     Field{"grow", &Motion::grow},
                        Field{"period", &Motion::period}, Field{"phase", &Motion::phase}};
    }
  };

  struct State {
    std::string trigger;
    std::vector<Motion> motions;

    static constexpr auto Fields() {
      return std::tuple{Field{"trigger", &State::trigger}, Field{"motions", &State::motions}};
    }
  };

  /// Not to be changed after creation.
  std::vector<State> states;
  /// Seconds.
  float fadeTime = 0.8f;

  static constexpr auto Fields() {
    return std::tuple{Field{"states", &Animator::states}, Field{"fadeTime", &Animator::fadeTime}};
  }

  /// A name that no state has is logged and changes nothing.
  void SetTrigger(std::string_view trigger);

  /// The trigger of the state that is shown or being faded to.
  const std::string& CurrentState() const { return states.at(_current).trigger; }

 private:
  /// One motion, and the state that it belongs to.
  struct Influence {
    std::size_t state;
    std::size_t motion;
  };

  struct Part {
    Ref<Object> object;
    Vec3 restPosition;
    Quat restRotation;
    Vec3 restScale;
    std::vector<Influence> influences;
  };

  void OnCreate() override;
  void OnUpdate() override;
  float Weight(std::size_t state) const;
  void Pose(const Part& part) const;

  std::vector<Part> _parts;
  std::vector<float> _weightsAtTrigger;
  std::size_t _current = 0;
  float _fade = 1;
  double _time = 0;
};

}  // namespace engine
