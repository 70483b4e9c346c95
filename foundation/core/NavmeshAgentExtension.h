#pragma once
// NavmeshAgentExtension: arrival test for a navigation agent (anything with remainingDistance() and
// stoppingDistance()). Stateless.

class NavmeshAgentExtension {
public:
    template <class Agent>
    static bool IsArrive(const Agent& agent) {
        return agent.remainingDistance() <= agent.stoppingDistance() + 0.5f;
    }
};
