% Flange shape factors and stresses, ASME VIII-1 Appendix 2-7 and 2-8:
% K, h0, T, Z, Y, U (Fig. 2-7.1), F, V, f (Figs. 2-7.2 to 2-7.6), e, d,
% and SH, SR, ST and their averages against 1.5 Sfo and Sfo (VIII-2 4.16).


 {
 SHAPE FACTORS AND STRESSES, ASME VIII-1 APPENDIX 2-7 AND 2-8
 K = A/B .. {                    h0 = SQRT(B*g0) ..           {
 T ({            ) {             h/h0 .............           {
 Z ({            ) {             {            ({            ) {
 Y ({            ) {             {            ({            ) {
 U ({            ) {             f            ({            ) {
 g1/g0 .... {            e = F/h0 {              t ....... {
 d = U*h0*g0^2/V   {                   alpha = t*e+1 ....  {
 beta = 4*t*e/3+1  {                   gamma = alpha/T ..  {
 delta = t^3/d     {                   lambda = gamma+delta {
 Stress (2-7)                Calculated      Allowable (2-8)
 Hub, SH (g1, {              {               {               {
 Radial, SR                  {               Sfo             {
 Tangential, ST              {               Sfo             {
 Max.((SH+SR)/2, (SH+ST)/2)  {               Sfo             {
 {                                            {
 {
