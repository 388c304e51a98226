#pragma once

// The heating commands that keep no state. Each member is a whole command, defined in the folder of its subject.
class OrvoFhFunction {
public:
    static OrvoFhFunction* GetInstance() {
        static OrvoFhFunction instance;
        return &instance;
    }

    // Coils
    void FilletCoils();
    void CoilsToPolylines();
    void PolylinesToCoils();
    void DeleteCoils();
    void CoilStatistics();
    void ConnectCoils();

    // Riser diagrams
    void ReplaceRadiators();
    void MoveRisers();
    void CopyRisers();
    void DeleteRisers();
    void SetRiserLinkStyle();

    // Pipes
    void MarkSupplyReturn();
    void ForceConnectPipes();
    void CountPipeLength();

private:
    OrvoFhFunction() = default;
};

// The handler of such a command.
template <void (OrvoFhFunction::*Member)()>
void RunFhFunction() {
    (OrvoFhFunction::GetInstance()->*Member)();
}
