% TEMA RCB-7.132 factors of the bending formula: F and the diameter G of
% each side (new and corroded), the diameter G used for the equivalent
% bolting pressure, a differential design pressure, and the pressures P of
% the bending and shear formulas (with the bolting pressures PB of
% RCB-7.1341 where the tubesheet carries bolting loads).


 {                        TEMA TUBESHEET - PRESSURES (TEMA RCB-7.132)
 -----------------------------------------------------------------------------
 Lengths in {
                              ----- Shell side -----   ----- Tube side -----
                              new          corroded     new          corroded
 Factor F ................... {            {             {            {
 Diameter G ................. {            {             {            {
 G for the bolting pressure . {            {
 Pressures in {
 Differential pressure ...... {            {
                                                 new            corroded
 Shell side    {                         {              {
               {                         {              {
 Tube side     {                         {              {
               {                         {              {
