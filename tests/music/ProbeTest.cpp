/*
 * Prints the measured figures, summed chroma and one pairwise correlation of the tracks for
 * reading by eye; it sets no limits of its own and fails only through track().
 */
#include <gtest/gtest.h>
#include <cstdio>
#include <cmath>
#include "TrackLibrary.h"
namespace music_test {
// Pearson correlation of two arrays; the tiny term under the root makes a constant array give 0
// instead of dividing by zero.
static double corr(const float* a,const float* b,size_t n){double ma=0,mb=0;for(size_t i=0;i<n;i++){ma+=a[i];mb+=b[i];}ma/=n;mb/=n;double ab=0,aa=0,bb=0;for(size_t i=0;i<n;i++){ab+=(a[i]-ma)*(b[i]-mb);aa+=(a[i]-ma)*(a[i]-ma);bb+=(b[i]-mb)*(b[i]-mb);}return ab/std::sqrt(aa*bb+1e-30);}
static double meanRep(const std::vector<assetgen::audio::Chroma>& c){
  std::vector<std::array<float,12>> w; for(size_t s=0;s+20<=c.size();s+=10){std::array<float,12> m{};for(size_t k=s;k<s+20;k++)for(int i=0;i<12;i++)m[i]+=c[k][i];w.push_back(m);}
  // Windows span 20 chroma entries in steps of 10, so neighbours share half their content and are
  // skipped: window 0 (0 to 19) is first compared with window 2 (20 to 39).
  size_t n=0; for(size_t i=0;i<w.size();i++){for(size_t j=0;j<w.size();j++){if((i>j?i-j:j-i)<2)continue;if(corr(w[i].data(),w[j].data(),12)>=0.95){n++;break;}}} return double(n)/w.size();}
TEST(Probe, Print){ for(auto& n:kMusicNames){const Track& t=track(n); std::printf("%-16s rep %.2f meanrep %.2f 63/1k %6.1f <100 %.2f >2k %.3f side %6.1f bassSide %6.1f L %.1f hp %.1f\n",n.c_str(),t.repetitionShare,meanRep(t.mix.chroma),t.mix.band63Over1kDb,t.mix.shareBelow100Hz,t.mix.shareAbove2kHz,t.mix.sideOverMidDb,t.mix.bassSideOverMidDb,t.loudness,t.smallSpeakerLoudness);}
 for(auto& n:kMusicNames){const Track& t=track(n); double m[12]={0}; for(auto& c:t.mix.chroma) for(int i=0;i<12;i++) m[i]+=c[i]; std::printf("CHROMA %s",n.c_str()); for(int i=0;i<12;i++) std::printf(" %.4g",m[i]); std::printf("\n");}
 std::printf("takataka/jarvis %.2f\n", assetgen::audio::chromaCorrelation(track("takataka").mix.chroma, track("jarvis").mix.chroma));}
}
