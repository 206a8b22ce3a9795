#include "expression/PExpressionPlayer.h"

#include "expression/AExpressionPlayer.h"
#include "expression/AMotionRenderer.h"
#include "expression/APSBObject.h"
#include "expression/PExpressionDevice.h"
#include "expression/StructCryptFilter.h"

#include <string>

PExpressionPlayer::PExpressionPlayer(PExpressionDevice* owner, unsigned count,
                                     const unsigned char* const* datas, const unsigned* sizes)
    : device(owner) {
    device->AddRef();
    renderer = new AMotionRenderer(device->MotionDevice());
    for (unsigned i = 0; i < count; ++i) {
        // A fresh keystream per file; the filter is needed only while the archive opens.
        StructCryptFilter filter;
        filter.Seed();
        const unsigned char* data = datas[i];
        APSBObject* archive = new APSBObject(data, data ? sizes[i] : 0, PSB_ALLOC_TABLES_BORROWED, &filter);
        renderer->RegisterArchive(archive);
        archives.push_back(archive);
        archive->purgeStreamEntity();
    }
    // Bit 0: the main motion player keeps private entity caches.
    player = DUdodoVariri::Create<AExpressionPlayer>(renderer, archives.back(), 1u);
}

PExpressionPlayer::PExpressionPlayer(const PExpressionPlayer& source, int)
    : device(source.device), renderer(source.renderer), archives(source.archives) {
    device->AddRef();
    renderer->AddRef();
    for (APSBObject* archive : archives)
        archive->AddRef();
    player = new AExpressionPlayer(source.player);
}

PExpressionPlayer::~PExpressionPlayer() {
    delete player;
    renderer->Release();
    for (APSBObject* archive : archives)
        archive->Release();
    device->Release();
}

int PExpressionPlayer::Release() {
    int count = --refCount;
    if (count == 0)
        delete this;
    return count;
}

IExpressionPlayer* PExpressionPlayer::Clone() {
    return new PExpressionPlayer(*this, 0);
}

void PExpressionPlayer::AssignState(IExpressionPlayer* other) {
    // Only players of this implementation carry a state that can be taken.
    if (auto* source = dynamic_cast<PExpressionPlayer*>(other))
        player->AssignState(source->player);
}

void PExpressionPlayer::Show() {
    player->Show();
}

void PExpressionPlayer::Hide() {
    player->Hide();
}

bool PExpressionPlayer::IsHidden() const {
    return player->IsHidden();
}

void PExpressionPlayer::SetSmoothing(bool on) {
    renderer->SetSmoothing(on);
}

bool PExpressionPlayer::GetSmoothing() const {
    return renderer->IsSmoothing();
}

void PExpressionPlayer::SetMeshDivisionRatio(float ratio) {
    player->SetMeshDivisionRatio(ratio);
}

float PExpressionPlayer::GetMeshDivisionRatio() const {
    return player->MeshDivisionRatio();
}

void PExpressionPlayer::SetQueuing(bool queue) {
    player->SetQueuing(queue);
}

bool PExpressionPlayer::GetQueuing() const {
    return player->IsQueuing();
}

void PExpressionPlayer::SetHairScale(float scale) {
    player->SetHairScale(scale);
}

float PExpressionPlayer::GetHairScale() const {
    return player->HairScale();
}

void PExpressionPlayer::SetPartsScale(float scale) {
    player->SetPartsScale(scale);
}

float PExpressionPlayer::GetPartsScale() const {
    return player->PartsScale();
}

void PExpressionPlayer::SetBustScale(float scale) {
    player->SetBustScale(scale);
}

float PExpressionPlayer::GetBustScale() const {
    return player->BustScale();
}

void PExpressionPlayer::SetCoord(float x, float y, float frames, float easing) {
    player->SetCoord(x, y, frames, easing);
}

void PExpressionPlayer::GetCoord(float& x, float& y) const {
    player->Coord(&x, &y);
}

void PExpressionPlayer::SetScale(float scale, float frames, float easing) {
    player->SetScale(scale, frames, easing);
}

float PExpressionPlayer::GetScale() const {
    return player->Scale();
}

void PExpressionPlayer::SetRot(float radians, float frames, float easing) {
    player->SetRot(radians, frames, easing);
}

float PExpressionPlayer::GetRot() const {
    return player->Rot();
}

void PExpressionPlayer::SetColor(unsigned rgba, float frames, float easing) {
    player->SetColor(rgba, frames, easing);
}

unsigned PExpressionPlayer::GetColor() const {
    return player->Color();
}

unsigned PExpressionPlayer::CountVariables() const {
    return player->CountVariables();
}

const char* PExpressionPlayer::GetVariableLabelAt(unsigned i) const {
    return player->VariableLabel(i);
}

unsigned PExpressionPlayer::CountVariableFrameAt(unsigned i) const {
    return player->CountVariableFrameAt(i);
}

const char* PExpressionPlayer::GetVariableFrameLabelAt(unsigned i, unsigned j) const {
    return player->VariableFrameLabel(i, j);
}

float PExpressionPlayer::GetVariableFrameValueAt(unsigned i, unsigned j) const {
    return player->VariableFrameValueAt(i, j);
}

void PExpressionPlayer::SetVariable(const char* label, float value, float frames, float easing) {
    player->SetVariable(std::string(label ? label : ""), value, frames, easing);
}

float PExpressionPlayer::GetVariable(const char* label) const {
    return player->Variable(label ? label : "");
}

void PExpressionPlayer::SetOuterForce(const char* label, float x, float y, float frames, float easing) {
    player->SetOuterForce(std::string(label ? label : ""), x, y, frames, easing);
}

void PExpressionPlayer::GetOuterForce(const char* label, float& x, float& y) const {
    player->OuterForce(std::string(label ? label : ""), &x, &y);
}

void PExpressionPlayer::StartWind(float start, float goal, float speed, float powerMax, float powerMin) {
    player->StartWind(start, goal, speed, powerMax, powerMin);
}

void PExpressionPlayer::StopWind() {
    player->StopWind();
}

unsigned PExpressionPlayer::CountMainTimelines() const {
    return player->CountMainTimelines();
}

const char* PExpressionPlayer::GetMainTimelineLabelAt(unsigned i) const {
    return player->MainTimelineLabel(i);
}

unsigned PExpressionPlayer::CountDiffTimelines() const {
    return player->CountDiffTimelines();
}

const char* PExpressionPlayer::GetDiffTimelineLabelAt(unsigned i) const {
    return player->DiffTimelineLabel(i);
}

unsigned PExpressionPlayer::CountPlayingTimelines() const {
    return player->CountPlayingTimelines();
}

const char* PExpressionPlayer::GetPlayingTimelineLabelAt(unsigned i) const {
    return player->PlayingTimelineLabel(i);
}

unsigned PExpressionPlayer::GetPlayingTimelineFlagsAt(unsigned i) const {
    return player->PlayingTimelineFlagsAt(i);
}

bool PExpressionPlayer::IsLoopTimeline(const char* label) const {
    return player->IsLoopTimeline(label ? label : "");
}

float PExpressionPlayer::GetTimelineTotalFrameCount(const char* label) const {
    return player->TimelineTotalFrameCount(label ? label : "");
}

void PExpressionPlayer::PlayTimeline(const char* label, unsigned flags) {
    player->PlayTimeline(label ? label : "", flags);
}

bool PExpressionPlayer::IsTimelinePlaying(const char* label) const {
    return player->IsTimelinePlaying(label ? label : "");
}

void PExpressionPlayer::StopTimeline(const char* label) {
    player->StopTimeline(label ? label : "");
}

void PExpressionPlayer::SetTimelineBlendRatio(const char* label, float ratio, float frames, float easing,
                                              bool stopAfterBlend) {
    player->SetTimelineBlendRatio(label ? label : "", ratio, frames, easing, stopAfterBlend);
}

float PExpressionPlayer::GetTimelineBlendRatio(const char* label) const {
    return player->TimelineBlendRatio(label ? label : "");
}

void PExpressionPlayer::FadeInTimeline(const char* label, float frames, float easing) {
    player->FadeInTimeline(label ? label : "", frames, easing);
}

void PExpressionPlayer::FadeOutTimeline(const char* label, float frames, float easing) {
    player->FadeOutTimeline(label ? label : "", frames, easing);
}

bool PExpressionPlayer::IsAnimating() const {
    return player->IsAnimating();
}

void PExpressionPlayer::Skip() {
    player->Skip();
}

void PExpressionPlayer::Pass() {
    player->Pass();
}

void PExpressionPlayer::Progress(float frames) {
    player->CalcLayerFrameInfo(frames);
}

bool PExpressionPlayer::IsModified() const {
    return player->IsModified();
}

void PExpressionPlayer::Render() {
    player->DrawLayerFrameInfo();
    renderer->Render();
}
